#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "online/rooms/room_behaviour.h"

namespace railhead {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One of the vote's two options.
class MapUI : public Behaviour {
public:
    /// The frame, which is what is pressed.
    Ref<ui::Button> mapObj;
    Ref<ui::Image> mapImage;
    Ref<ui::Text> mapName;
    Ref<ui::Text> mapCount;

    void SetMapUI(std::string name, Colour color, std::string sprite);
    /// The scene that is loaded if this option wins.
    const std::string& SceneName() const { return sceneName_; }

private:
    std::string sceneName_;
};

/// The vote between two maps that a full room holds during its countdown. The counts are room properties.
class MapVotingManager : public RoomBehaviour {
public:
    static constexpr Instance<MapVotingManager> instance{};

    /// A map that can be voted for.
    struct Map {
        /// Of its scene.
        std::string name;
        std::string sprite;
    };

    /// One to ten.
    std::vector<Map> maps;
    Ref<MapUI> mapSelection01;
    Ref<MapUI> mapSelection02;
    Colour defaultColor{1, 1, 1, 1};
    Colour highlightColor{1, 0.8f, 0.2f, 1};
    Ref<Object> mapVoting;
    /// The key of the count that this player has added to, if any.
    std::string currentVote;

    /// Draws a new room's two options.
    std::string GetMaps();
    void OpenMapVoting();
    /// Clears the counts for the whole room.
    void CloseMapVoting();
    /// `map` is the key of an option's count.
    void VoteForMap(const std::string& map);
    void RemoveVote();
    /// The scene with more votes; option 1 wins a tie.
    std::string Winner() const;
    /// Tells the backend what this player voted for.
    void CallMapVoteEvent();

private:
    void OnCreate() override;
    void OnRoomPropertiesChanged(const PropertyMap& changes) override;
    void OnPropertiesRefused(const PropertyMap& changes) override;

    int DrawOption(const char* titleKey) const;
    const Map& OptionInRoom(std::size_t place) const;
    void ShowPanel(bool shown);
    void ShowChoice();
    void ShowCounts();
    void AddToCount(const std::string& key, int change);
    Routine _BotVote();

    /// What this client's latest write to each count added, for writing it again when it crossed another.
    std::map<std::string, int, std::less<>> pendingChanges_;
};

}  // namespace railhead
