/*
 * Runs the lives of objects and components: showing, first frames, frame hooks and destruction.
 * Refresh decides whether a component is live; Enlist queues it for its first frame and, after
 * that has come, for the hooks it uses; Muster tidies the rosters before each run. Ending only
 * marks things, and Sweep takes them out of the lists once the last words are said. Hooks may add
 * to a list that is being walked, so those walks go by index, and Enlist moves the index along.
 */
#include "engine/core/world.h"

#include "engine/core/time.h"

namespace Engine {

World& World::Get() {
    // Never freed: at exit, components would outlive the libraries that they hold parts of.
    static auto* const world = new World;
    return *world;
}

void World::Refresh(Object& object) {
    const bool active = object.activeSelf && !object.dead && (!object.parent || object.parent->activeInTree);
    if (active == object.activeInTree) return;

    // Every flag is right before any hook runs, because a hook may look at, show or hide the rest of the tree.
    const std::vector<Object*> subtree = object.Subtree();
    for (Object* member : subtree) {
        // Needs Subtree to list parents before their children, as each member reads the flag its
        // parent has just been given.
        member->activeInTree = member == &object ? active : member->activeSelf && member->parent->activeInTree;
    }
    for (const Object* member : subtree) {
        for (std::size_t i = 0; i < member->components.size(); ++i) Refresh(*member->components[i]);
    }
}

// Brings a component in line with its object. OnCreate runs once, the first time it is shown, even
// if it is disabled; OnEnable and OnDisable follow each change of `live`. Hiding stops its
// routines, while merely disabling it does not.
void World::Refresh(Component& component) {
    if (!component.ready) return;
    // Asked anew each time, because OnCreate may itself hide or remove the component.
    const auto shown = [&] { return component.object->activeInTree && !component.removed; };

    if (shown() && !component.created) {
        component.created = true;
        Attempt(&component, [&] { component.OnCreate(); });
    }
    if (!shown() && std::exchange(component.hasRoutines, false)) component.StopRoutines();

    const bool live = shown() && component.enabled;
    if (live == component.live) return;
    // Set before the hook, so that a Refresh from within it finds the change made and does not
    // call the hook again.
    component.live = live;
    std::vector<Component*>& kindLive = kinds[component.kind].live;
    const auto place = std::ranges::lower_bound(kindLive, component.order, {}, &Component::order);
    if (live) {
        kindLive.insert(place, &component);
        Enlist(component);
    } else {
        if (place != kindLive.end() && *place == &component) kindLive.erase(place);
        // It stays in the rosters until Muster, since erasing it here could shift a walk in
        // progress.
        if (component.running) ++stale;
    }
    Attempt(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

namespace {

/// Puts a component into a list kept in the order of creation. A walk in progress goes on where it was, and so
/// reaches the newcomer only if it comes later.
void InsertInOrder(std::vector<Component*>& list, Component& component, std::size_t* walk,
                   std::uint64_t Component::*order) {
    const auto place = std::ranges::upper_bound(list, component.*order, {}, order);
    const auto index = static_cast<std::size_t>(place - list.begin());
    list.insert(place, &component);
    // If the walk is at 3 and the newcomer goes in at 1, the current member moves to 4. Without
    // this step it would be called twice.
    if (walk && index <= *walk) ++*walk;
}

}  // namespace

// A component that has not started only waits; RunFirstFrames calls this again once it has, and
// then it joins the rosters. The flags `waiting` and `running` mean "still listed", so one that is
// turned off and on again is not listed twice.
void World::Enlist(Component& component) {
    if (!component.started) {
        if (std::exchange(component.waiting, true)) return;
        if (waiting.empty() || waiting.back()->order < component.order) {
            waiting.push_back(&component);
        } else {
            InsertInOrder(waiting, component, waitingWalk, &Component::order);
        }
    } else if (component.frameHooks != 0 && !std::exchange(component.running, true)) {
        for (std::size_t hook = 0; hook < kFrameHooks; ++hook) {
            if ((component.frameHooks & (1 << hook)) == 0) continue;
            Roster& roster = rosters[hook];
            // In a roster being walked, the newcomer goes straight to its place and may still have
            // its turn. Otherwise it is gathered for Muster, which merges all newcomers at once.
            if (roster.walk) {
                InsertInOrder(roster.members, component, roster.walk, &Component::order);
            } else {
                roster.joining.push_back(&component);
            }
        }
    }
}

void World::Muster() {
    for (Roster& roster : rosters) {
        if (roster.joining.empty()) continue;
        std::ranges::sort(roster.joining, {}, &Component::order);
        const auto middle = static_cast<std::ptrdiff_t>(roster.members.size());
        roster.members.insert(roster.members.end(), roster.joining.begin(), roster.joining.end());
        roster.joining.clear();
        // Both halves are sorted by now, which the merge requires.
        std::ranges::inplace_merge(roster.members, roster.members.begin() + middle, {}, &Component::order);
    }
    if (std::exchange(stale, 0) == 0) return;
    for (Roster& roster : rosters) {
        std::erase_if(roster.members, [](Component* component) {
            // One that was turned off and is live again by now simply stays, as Enlist did not add
            // it a second time.
            if (component->live) return false;
            component->running = false;
            return true;
        });
    }
}

void World::RunFirstFrames() {
    // What a first frame creates gets its own first frame in the same pass.
    std::size_t i = 0;
    waitingWalk = &i;
    for (; i < waiting.size(); ++i) {
        Component& component = *waiting[i];
        if (!component.live || component.started || component.IsHeld()) continue;
        component.started = true;
        // Comes after `started` is set, or it would be sent back to the waiting list.
        Enlist(component);
        Attempt(&component, [&] { component.OnFirstFrame(); });
    }
    waitingWalk = nullptr;
    std::erase_if(waiting, [](Component* component) {
        // Held components stay for a later pass. One that is no longer live is dropped, and Enlist
        // takes it in again when it is next shown.
        if (component->live && !component->started) return false;
        component->waiting = false;
        return true;
    });
}

void World::Run(FrameHook hook) {
    static constexpr std::array<void (Component::*)(), kFrameHooks> kCalls = {
        &Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    // Has to come before the walk, as merging and erasing would move members under its index.
    Muster();
    const auto call = kCalls[static_cast<std::size_t>(hook)];
    Roster& roster = rosters[static_cast<std::size_t>(hook)];
    const bool held = Time::IsHeld();
    std::size_t i = 0;
    roster.walk = &i;
    for (; i < roster.members.size(); ++i) {
        Component& component = *roster.members[i];
        if (!component.live || (held && component.IsHeld())) continue;
        Attempt(&component, [&] { (component.*call)(); });
    }
    roster.walk = nullptr;
}

void World::NotifyAll(const std::function<void(Component&)>& call) {
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.created && component.object->activeInTree) Attempt(&component, [&] { call(component); });
    }
}

void World::Notify(Object& object, const std::function<void(Component&)>& call) {
    for (std::size_t i = 0, count = object.components.size(); i < count; ++i) {
        Component& component = *object.components[i];
        if (component.created && !component.removed) Attempt(&component, [&] { call(component); });
    }
}

void World::QueueDestruction(Object& object) {
    if (!std::exchange(object.doomed, true)) destructions.emplace_back(object);
}

void World::RunDestructions() {
    if (destructions.empty() && removals.empty()) return;
    // Last words may ask for further destructions, and may still look at whatever else is going.
    while (!destructions.empty() || !removals.empty()) {
        // The list is taken out first, so requests made by last words land in a fresh one and get
        // their turn in the next round.
        for (const auto& component : std::exchange(removals, {})) {
            if (component) End(*component);
        }
        for (const auto& object : std::exchange(destructions, {})) {
            if (object) End(*object);
        }
    }
    Sweep();
}

void World::DestroyScene() {
    // What last words create must not leak into the next scene. The limit ends a chain of them that never would.
    constexpr int kMostRounds = 4;
    for (int round = 0; round < kMostRounds; ++round) {
        for (Object* root : roots) {
            if (!root->kept) QueueDestruction(*root);
        }
        RunDestructions();
    }
}

void World::DestroyEverything() {
    for (Object* root : roots) root->kept = false;
    DestroyScene();
}

// Marking it as removed makes Refresh turn it off, so OnDisable comes before OnDestroy. One that
// was never created gets no OnDestroy.
void World::End(Component& component) {
    if (std::exchange(component.removed, true)) return;
    endedComponents.push_back(&component);
    Refresh(component);
    if (component.created) Attempt(&component, [&] { component.OnDestroy(); });
}

// Refresh turns off the whole subtree before the first OnDestroy in it; then the object's
// components end, then its children. The children are walked in a copy, because hooks may change
// the list, and Sweep catches any that were added.
void World::End(Object& object) {
    if (std::exchange(object.dead, true)) return;
    endedObjects.push_back(&object);
    Refresh(object);
    for (std::size_t i = 0; i < object.components.size(); ++i) End(*object.components[i]);
    for (Object* child : std::vector(object.children)) End(*child);
}

void World::Sweep() {
    // A hook may have put something below an object that was already on its way out.
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < endedObjects.size(); ++i) {
            for (std::size_t c = 0; c < endedObjects[i]->children.size(); ++c) {
                Object& child = *endedObjects[i]->children[c];
                more |= !child.dead;
                End(child);
            }
        }
    }

    std::vector<std::pair<std::uint32_t, std::uint64_t>> goneByKind;
    std::vector<Object*> shrunk;  ///< Live objects that lose a child or a component.
    for (const Component* component : endedComponents) {
        goneByKind.emplace_back(component->kind, component->order);
        if (!component->object->dead) shrunk.push_back(component->object);
    }
    bool rootEnded = false;
    for (const Object* object : endedObjects) {
        // A hook may also have given a component to an object that had already ended.
        for (const auto& component : object->components) goneByKind.emplace_back(component->kind, component->order);
        if (object->parent && !object->parent->dead) shrunk.push_back(object->parent);
        rootEnded |= !object->parent;
    }
    // Sorting by kind and then by order gives each kind an ascending run, as EraseInOrder needs:
    // (2,9), (1,4), (2,5) becomes 4 for kind 1 and 5, 9 for kind 2. A component that ended along
    // with its object was noted twice, hence the removal of duplicates.
    std::ranges::sort(goneByKind);
    goneByKind.erase(std::unique(goneByKind.begin(), goneByKind.end()), goneByKind.end());
    std::vector<std::uint64_t> gone;
    for (auto first = goneByKind.begin(); first != goneByKind.end();) {
        const auto last = std::find_if(first, goneByKind.end(), [&](const auto& g) { return g.first != first->first; });
        gone.clear();
        for (auto each = first; each != last; ++each) gone.push_back(each->second);
        EraseInOrder(kinds[first->first].members, gone);
        first = last;
    }
    gone.clear();
    for (const auto& [kind, order] : goneByKind) gone.push_back(order);
    // Across kinds the orders are not ascending yet, and the lists below mix all kinds.
    std::ranges::sort(gone);
    std::ranges::sort(shrunk);
    shrunk.erase(std::unique(shrunk.begin(), shrunk.end()), shrunk.end());

    EraseInOrder(components, gone);
    EraseInOrder(waiting, gone);
    for (Roster& roster : rosters) {
        EraseInOrder(roster.members, gone);
        // Newcomers are not sorted yet, so EraseInOrder cannot search them.
        std::erase_if(roster.joining, [](const Component* c) { return c->removed || c->object->dead; });
    }
    const auto isDead = [](const auto& object) { return object->dead; };
    if (rootEnded) std::erase_if(roots, isDead);
    // Comes after the lists above, which still read through their pointers to what is let go from
    // here on.
    for (Object* object : shrunk) {
        std::erase_if(object->children, isDead);
        std::erase_if(object->components, [](const auto& c) { return c->removed; });
    }
    // The list's order means nothing, so each ended object's place goes to the last one.
    for (const Object* object : std::exchange(endedObjects, {})) {
        const std::size_t slot = object->slot;
        std::swap(objects[slot], objects.back());
        objects[slot]->slot = slot;
        objects.pop_back();
    }
    endedComponents.clear();
}

// Both inputs must ascend by order. Taking 3 and 7 out of 1, 3, 5, 7, 8: finding 3 leaves a gap,
// finding 7 moves 5 into it, and the end moves 8 behind that, leaving 1, 5, 8. Orders that the
// list does not hold are passed over.
void World::EraseInOrder(std::vector<Component*>& list, const std::vector<std::uint64_t>& gone) {
    // Only a few members of a long list are looked at: finding each by halves beats reading every member.
    auto kept = list.begin();  // Where the next member that stays goes.
    auto next = list.begin();  // The first member not yet looked at.
    auto from = list.begin();
    for (const std::uint64_t order : gone) {
        from = std::ranges::lower_bound(from, list.end(), order, {}, &Component::order);
        if (from == list.end()) break;
        if ((*from)->order != order) continue;
        kept = kept == next ? from : std::move(next, from, kept);
        next = ++from;
    }
    list.erase(kept == next ? list.end() : std::move(next, list.end(), kept), list.end());
}

// Searches level by level, so a match nearer the top wins. For "panel/icon" it asks each "panel"
// in turn for "icon" and goes on if that one has none.
Object* World::FindAmong(const std::vector<Object*>& tops, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Object*> queue = tops;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        if (object->name == name) {
            Object* found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
            if (found) return found;
        }
        queue.insert(queue.end(), object->children.begin(), object->children.end());
    }
    return nullptr;
}

}  // namespace Engine
