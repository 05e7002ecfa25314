// A friendship is two entries, one on each player's list. Clients write them in separate requests that may
// arrive in any order or not at all, so every step can be repeated and none undoes a later one.

#include <algorithm>

#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/operations/statistics.h"
#include "services/accounts/routes.h"

namespace railhead::services {
namespace {

// Counted per list, so a player's entry may fail to reach a friend whose own list is full.
constexpr std::size_t kMaxFriends = 500;

std::optional<FriendLink> FindLink(AccountStore& store, const std::string& ownerId,
                                   const std::string& friendId) {
    const auto links = store.Friends(ownerId);
    // Compares the friendId member of each entry; the result is a copy, so changes need a
    // PutFriend to last.
    const auto found = std::ranges::find(links, friendId, &FriendLink::friendId);
    if (found == links.end()) return std::nullopt;
    return *found;
}

Outcome<api::Done> AddLink(AccountStore& store, const std::string& ownerId, const FriendLink& link) {
    // An entry can be added to a list of 499, but not to one of 500. Confirm writes without this
    // test, as it replaces entries that both lists already have.
    if (store.Friends(ownerId).size() >= kMaxFriends) return InvalidInput("The friend list is full");
    store.PutFriend(ownerId, link);
    return api::Done{};
}

/// Accepting is the caller's consent. The other player's must have been given before.
Outcome<api::Done> Confirm(RequestContext& context, const std::string& otherId) {
    const std::string& ownId = context.caller.id;
    const auto theirs = FindLink(context.store, otherId, ownId);
    // `willing` marks an entry whose owner agreed to the friendship. Say A asks B: A's list holds
    // B with willing true, and B's list holds A with willing false. B may confirm, since A's entry
    // is willing; A may not, since B's is not yet.
    if (!theirs || !theirs->willing || !FindLink(context.store, ownId, otherId)) {
        return api::Error{api::ErrorCode::Forbidden, "That player has not asked to be friends"};
    }
    // Both entries are written together, so one request from the accepting player completes both
    // sides. From here on both count as willing.
    context.store.PutFriend(ownId, {otherId, std::string(api::kConfirmedTag), true});
    context.store.PutFriend(otherId, {ownId, std::string(api::kConfirmedTag), true});
    return api::Done{};
}

/// Tags the entry for `friendId` on the list of `ownerId`. One of the two is the caller.
Outcome<api::Done> Tag(RequestContext& context, const std::string& ownerId, const std::string& friendId,
                       const std::vector<std::string>& tags) {
    auto link = FindLink(context.store, ownerId, friendId);
    if (!link) return api::Error{api::ErrorCode::NotFound, "The friend list has no such entry"};
    // Anything but exactly one tag becomes an empty text, which matches no known tag and is
    // refused below.
    const std::string tag = tags.size() == 1 ? tags[0] : "";
    // Accepting has the same effect through either list, so all that matters is which of the two
    // players is not the caller.
    if (tag == api::kConfirmedTag) return Confirm(context, ownerId == context.caller.id ? friendId : ownerId);
    if (tag != api::kUnconfirmedTag && tag != api::kRequestTag)
        return InvalidInput("That is not a friend tag");
    // The unconfirmed tag stands for a request that the owner sent. Putting it on an unwilling
    // entry would make a received request look like a sent one.
    if (tag == api::kUnconfirmedTag && !link->willing) {
        return api::Error{api::ErrorCode::Forbidden, "That entry is a request received, not one sent"};
    }

    // Holds when both entries are confirmed. A tag request that arrives late is then answered as
    // done without writing, so it cannot turn friends back into a pending request. If the other
    // entry is gone, the tag is written.
    const bool friends = link->tag == api::kConfirmedTag &&
                         FindLink(context.store, friendId, ownerId).value_or(FriendLink{}).tag == link->tag;
    if (friends) return api::Done{};
    link->tag = tag;
    context.store.PutFriend(ownerId, *link);
    return api::Done{};
}

Outcome<std::vector<api::Friend>> GetFriends(RequestContext& context, const api::GetFriends&) {
    std::vector<api::Friend> friends;
    for (const FriendLink& link : context.store.Friends(context.caller.id)) {
        friends.push_back(
            {.playerId = link.friendId,
             .displayName = context.store.FindAccount(AccountKey::Id, link.friendId).value().displayName,
             .tags = {link.tag},
             .statistics = StatisticsOf(context, link.friendId)});
    }
    return friends;
}

Outcome<api::Done> AddToOwnList(RequestContext& context, const api::AddFriend& request) {
    const std::string& ownId = context.caller.id;
    if (request.friendId == ownId) return InvalidInput("Players cannot be their own friends");
    if (!context.store.FindAccount(AccountKey::Id, request.friendId)) return NoSuchAccount();
    // Refused just when both entries exist. With one missing, the call goes through, so a client
    // can repeat the pair of requests after one was lost.
    if (FindLink(context.store, ownId, request.friendId) &&
        FindLink(context.store, request.friendId, ownId)) {
        return api::Error{api::ErrorCode::AlreadyExists, "That player is on the friend list already"};
    }
    // The caller asked for this friendship, hence willing is true.
    return AddLink(context.store, ownId, {request.friendId, std::string(api::kUnconfirmedTag), true});
}

Outcome<api::Done> AddToOtherList(RequestContext& context, const api::function::AddFriend& request) {
    const std::string& ownId = context.caller.id;
    const auto own = FindLink(context.store, ownId, request.friendId);
    // Nobody can be put on another player's list by someone who has not agreed first. An entry
    // that came from the other player's request does not count until the caller accepts it.
    if (!own || !own->willing) {
        return api::Error{api::ErrorCode::Forbidden, "Add the player to your own friend list first"};
    }
    // An existing entry stays as it is. Writing it anew would reset a confirmed tag and the other
    // player's consent.
    if (FindLink(context.store, request.friendId, ownId)) return api::Done{};
    // The list limit applies to the other player here, and willing is false because that player
    // has not answered yet.
    return AddLink(context.store, request.friendId, {ownId, std::string(api::kRequestTag), false});
}

Outcome<api::Done> TagOnOwnList(RequestContext& context, const api::SetFriendTags& request) {
    return Tag(context, context.caller.id, request.friendId, request.tags);
}

Outcome<api::Done> TagOnOtherList(RequestContext& context, const api::function::SetFriendTag& request) {
    // Owner and friend change places compared with TagOnOwnList: the entry is the one about the
    // caller on the other player's list.
    return Tag(context, request.friendId, context.caller.id, request.tags);
}

Outcome<api::Done> RemoveFromOwnList(RequestContext& context, const api::RemoveFriend& request) {
    // Takes away one side only. The other player's entry remains until the matching request
    // removes it.
    context.store.RemoveFriend(context.caller.id, request.friendId);
    return api::Done{};
}

Outcome<api::Done> RemoveFromOtherList(RequestContext& context, const api::function::RemoveFriend& request) {
    // The caller's id is fixed as the entry to remove, so a player can take nobody but themselves
    // off another list.
    context.store.RemoveFriend(request.friendId, context.caller.id);
    return api::Done{};
}

}  // namespace

void AddFriendRoutes(Routes& routes) {
    // The kind decides the store access that Handle asks for, so a handler that writes must not be
    // added as Read.
    routes.Add(Route::Kind::Read, GetFriends);
    routes.Add(Route::Kind::Write, AddToOwnList);
    routes.Add(Route::Kind::Write, AddToOtherList);
    routes.Add(Route::Kind::Write, TagOnOwnList);
    routes.Add(Route::Kind::Write, TagOnOtherList);
    routes.Add(Route::Kind::Write, RemoveFromOwnList);
    routes.Add(Route::Kind::Write, RemoveFromOtherList);
}

}  // namespace railhead::services
