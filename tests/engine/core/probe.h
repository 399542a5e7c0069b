/*
 * Lets tests compare the order of lifecycle callbacks across objects as one string. The fixture
 * registers the component in its constructor, before a test body can spawn it by name from JSON.
 * The hooks pass through one recorder, and a test reads the text by taking it, which leaves it
 * empty for the next stretch.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/engine_test.h"

/// Writes "object.hook" into one shared diary, and then does what a test has asked for at that hook.
struct Probe : Component {
    static inline std::string diary;

    void Note(const std::string& hook) {
        diary += (diary.empty() ? "" : " ") + Self().name + "." + hook;
        // The entry is written before the action runs, so hooks that the action sets off come
        // after it.
        if (at.contains(hook)) at[hook]();
    }

    void Bind(Binder& settings) override {
        settings.Value("size", size);
        settings.Value("word", word);
        settings.OptionalLink("lamp", lamp);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    std::map<std::string, std::function<void()>> at;
    int size = 0;
    std::string word;
    Ref<Object> lamp;
};

class CoreTest : public EngineTest {
protected:
    CoreTest() { RegisterComponent<Probe>("Probe"); }

    static Probe& NewProbe(std::string name, Object* parent = nullptr) {
        return Object::Create(std::move(name), parent).Add<Probe>();
    }
    static std::string TakeDiary() { return std::exchange(Probe::diary, {}); }
};
