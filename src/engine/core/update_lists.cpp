/*
 * Decides which behaviours get a start or an update, and in what order. Enlist puts an unstarted
 * behaviour on unstarted_ alone; it joins the update lists through an Enlist made once it has
 * started. Each behaviour stores its place in every list, so Leave can blank the entry without a
 * search, and CloseGaps tidies up before the next round.
 */
#include "engine/core/update_lists.h"

#include "engine/core/guard.h"

namespace railhead {

void UpdateLists::Enlist(Behaviour& behaviour) {
    if (!behaviour.started_) {
        unstarted_.emplace_back(behaviour);
        return;
    }
    for (std::size_t list = 0; list < lists_.size(); ++list) {
        // Passes over lists the behaviour is already on, and those that Drop marked as unwanted.
        if (behaviour.listIndex_[list] != Behaviour::kUnlisted) continue;
        behaviour.listIndex_[list] = static_cast<std::int32_t>(lists_[list].members.size());
        lists_[list].members.push_back(&behaviour);
    }
}

void UpdateLists::Delist(Behaviour& behaviour) {
    for (std::size_t list = 0; list < lists_.size(); ++list) Leave(behaviour, list);
}

void UpdateLists::Drop(Behaviour& behaviour, Tick tick) {
    const auto list = static_cast<std::size_t>(tick);
    Leave(behaviour, list);
    behaviour.listIndex_[list] = Behaviour::kUnwanted;
}

void UpdateLists::RunStarts() {
    // The size is read anew each time, so behaviours enlisted by a start are started in this same
    // round.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        if (Behaviour* behaviour = unstarted_[i].Get()) behaviour->RunStart();
    }
    unstarted_.clear();
}

void UpdateLists::Run(Tick tick) {
    constexpr std::array kCallbacks{&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate};
    constexpr std::array kNames{"FixedUpdate", "Update", "LateUpdate"};
    const auto list = static_cast<std::size_t>(tick);

    RunStarts();
    CloseGaps(list);
    const std::vector<Behaviour*>& members = lists_[list].members;
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = members[i]) {
            Guarded(behaviour, kNames[list], [&] { (behaviour->*kCallbacks[list])(); });
        }
    }
}

void UpdateLists::Leave(Behaviour& behaviour, std::size_t list) {
    std::int32_t& index = behaviour.listIndex_[list];
    if (index < 0) return;
    lists_[list].members[index] = nullptr;
    lists_[list].hasGaps = true;
    index = Behaviour::kUnlisted;
}

void UpdateLists::CloseGaps(std::size_t list) {
    if (!std::exchange(lists_[list].hasGaps, false)) return;
    std::erase(lists_[list].members, nullptr);
    std::int32_t index = 0;
    // Closing a gap shifts what follows: A, null, B becomes A, B, and B's stored index goes from 2
    // to 1.
    for (Behaviour* behaviour : lists_[list].members) behaviour->listIndex_[list] = index++;
}

}  // namespace railhead
