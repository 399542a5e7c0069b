#include "engine/render/components.h"

#include "engine/core/binder.h"
#include "engine/core/template.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"

namespace Engine {
namespace {

/// Lays its settings over the scene's environment whenever its object is shown.
class EnvironmentSettings : public Component {
public:
    void Bind(Binder& settings) override {
        data = settings.TakeAll();
        data.As<Environment>();  // A mistake is reported now, even if the object stays hidden.
    }

    void OnEnable() override { Read(data, Environment::Current()); }

private:
    Data data;
};

/// Says for a whole model at once how its meshes take part in shadows. A part with settings of its own keeps them.
class ShadowSettings : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Value("cast", shadowing.casts);
        settings.Value("receive", shadowing.receives);
    }

    void OnCreate() override {
        for (MeshRenderer* renderer : Self().AllInChildren<MeshRenderer>()) {
            if (renderer->Self().GetInParent<ShadowSettings>() != this) continue;
            renderer->castsShadows = shadowing.casts;
            renderer->receivesShadows = shadowing.receives;
        }
    }

private:
    Shadowing shadowing{.casts = true};
};

}  // namespace

void RegisterRenderComponents() {
    RegisterComponent<MeshRenderer>("material");
    RegisterComponent<ShadowSettings>("shadows");
    RegisterComponent<BlobShadow>("blobShadow");
    RegisterComponent<StaticBatch>("batch");
    RegisterComponent<Camera>("camera");
    RegisterComponent<EnvironmentSettings>("environment");
}

}  // namespace Engine
