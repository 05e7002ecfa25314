#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One line of the kill feed. It goes back to the pool by itself.
class KillFeedUI : public Behaviour {
public:
    Ref<ui::Text> killer;
    Ref<ui::Text> victim;
    /// Its child is `accompliceIcon`.
    Ref<ui::Text> accomplice;
    Ref<ui::Image> weapon;
    Ref<ui::Image> suicideIcon;
    Ref<ui::Image> accompliceIcon;
    Ref<ui::Image> bg;
    Ref<ui::Image> arrowSprite;

    void SetColours(Colour background, Colour content);
    /// Idle again: back at the end of the pool, and hidden.
    void ReturnNow();

private:
    void OnEnable() override;
    Routine ReturnToPool();
};

/// Says who destroyed whom or what. Players are named by actor number, and accomplice 0 is nobody.
class KillFeedManager : public Behaviour {
public:
    static constexpr Instance<KillFeedManager> instance{};

    /// The idle lines.
    std::deque<Ref<KillFeedUI>> KillFeedTemplates;
    Template lineTemplate;
    Ref<Object> killfeedPanel;

    /// A player.
    void UpdateKillFeed(int victim, int killer, int accomplice, std::uint8_t weapon);
    /// A named object.
    void UpdateKillFeed(const std::string& victim, int killer, int accomplice, std::uint8_t weapon);
    /// Something that a player had placed.
    void UpdateKillFeed(const std::string& victim, int owner, int killer, int accomplice,
                        std::uint8_t weapon);
    /// A training dummy.
    void UpdateKillFeed(const std::string& victim, int killer, std::uint8_t weapon);

    KillFeedUI& GetAvailableTemplate();

private:
    void OnCreate() override;
    KillFeedUI& ShowLine(const std::string& victim, int killer, int accomplice, std::uint8_t weapon);
    /// The local player's own kills and assists stand out.
    void Highlight(KillFeedUI& line, int killer, int accomplice, Colour background);
    void Place(KillFeedUI& line);
};

}  // namespace railhead
