/*
 * Turns a touched key into one more on the counter. The pickup calls `CollectKey` through
 * `Instance` and destroys itself, while a separate icon flies to the bar and carries the count.
 */
#include "hub/chest_board/key_manager_ui.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "hub/chest_board/pg_board.h"

void KeyManagerUI::Bind(Binder& settings) {
    settings.Link("txtKeyCount", txtKeyCount);
    settings.Link("keyFlyDesTr", keyFlyDesTr);
}

void KeyManagerUI::OnCreate() {
    // The first counter keeps `Instance`; a later one removes itself before touching the text.
    if (Instance) return Self().Destroy();
    Instance = this;
    UpdateKeyCount();
}

void KeyManagerUI::CollectKey() {
    if (!_isKeyCollectionEnabled) return;
    Object& icon = PgBoardLoader::Instance().GetKeyIcon(Self());
    Tweens::Move(icon, keyFlyDesTr->Position(), 1).OnComplete(this, [this, &icon] {
        // The key is stored only when the flight ends, so the number shown changes as the icon
        // arrives.
        PGBoard::addUnlockedKeysAmount(1);
        UpdateKeyCount();
        icon.Destroy();
    });
}

void KeyManagerUI::UpdateKeyCount() {
    txtKeyCount->SetText(PGBoard::getUnlockedKeysAmount());
}

void KeyManagerUI::KeyBarSetActive(bool action) {
    _isKeyCollectionEnabled = action;
    Self().Child(0).SetActive(action);
}

void CollectableKey::OnTriggerEnter(Collider& other) {
    const Object& toucher = other.Self();
    LogInfo(toucher.name);
    // The tag is tested first, so another object's touch does not set `isCollide`. The player's
    // first touch sets it and goes on; a second, by trigger or collision, stops here.
    if ((toucher.tag != "PlayerShark" && toucher.tag != "Player") || std::exchange(isCollide, true)) return;
    // Not from a source of its own, which would fall silent with the key.
    PlayClipAtPoint(collectKeySFx, Self().Position());
    if (KeyManagerUI::Instance) KeyManagerUI::Instance->CollectKey();
    Self().Destroy();
}

void CollectableKey::OnCollisionEnter(const Collision& collision) {
    OnTriggerEnter(collision.other);
}
