#include "content/kit/translated.h"
#include "content/kit/windows.h"
#include "content/match/mode_hud.h"
#include "engine/core/object.h"
#include "game/match/game_menu_manager.h"
#include "game/matchmaking/social/chat_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{840, 600};
constexpr float kOutputWidth = 640;
/// Under the payload's clock, clear of the move stick.
constexpr float kOutputTop = 200;
constexpr TextStyle kLineStyle{.size = 28, .colour = kParchment, .verticalAlign = Align::Start, .wrap = true};

/// The whole log over a field with its send button, on the left of the screen.
void AddChatPanel(Widget& board, GameMenuManager& menu, ChatManager& chat) {
    const TitledPanel window =
        AddTitledPanel(board, "ChatPanel", Tr("chat_title"), "chat",
                       {.anchor = kMiddleLeft, .size = kPanelSize, .margin = kScreenMargin});
    window.panel.motion = kPopIn;
    window.close.Wire(chat, &ChatManager::CloseChat);
    window.close.shortcut = Key::Escape;

    const List log = AddList(window.panel, "ChatLog", {.gap = 0});
    log.view.followsEnd = true;
    chat.channelText = AddLabel(log.items, {}, kLineStyle);

    Widget& compose = AddRow(window.panel, {.size = {kFit, kTouchSize}}, kGap);
    compose.flow.across = Align::Centre;
    TextField& field = AddField(compose, "ChatInput", Tr("chat_placeholder"), "chat",
                                {.size = {kFit, kTouchSize}, .grow = 1});
    field.limit = 120;
    // Enter sends and goes on typing; Escape closes the panel.
    field.submitted.Subscribe(chat, [&chat, &field](const std::string&) {
        chat.OnEnterSend();
        field.BeginEditing();
    });
    field.cancelled.Subscribe(chat, [&chat] { chat.CloseChat(); });
    AddIconButton(compose, "ChatSend", "send", Tone::Primary, {.size = Vec2(kTouchSize)})
        .Wire(chat, &ChatManager::OnClickSend);
    chat.inputField = field;

    window.panel.GetObject().SetActive(false);
    chat.chatPanel = window.panel.GetObject();
    menu.chatPanel = chat.chatPanel;
}

/// The latest lines, while the panel is closed.
void AddChatOutput(Widget& screen, ChatManager& chat) {
    Image& overlay = AddRounded(screen, "ChatOutput", kSoot.WithAlpha(0.6f),
                                {.anchor = kTopLeft,
                                 .position = {0, -kOutputTop},
                                 .size = {kOutputWidth, kFit},
                                 .margin = kScreenMargin},
                                12);
    overlay.flow = ColumnFlow(0, {20, 12});
    overlay.motion = kRiseIn;
    chat.outputText = AddLabel(overlay, {}, kLineStyle);
    overlay.GetObject().SetActive(false);
    chat.outputPanel = overlay.GetObject();
}

}  // namespace

ChatManager& AddMatchChat(Widget& screen, Widget& board, GameMenuManager& menu) {
    // Beside the canvases, which are hidden at times (behind the operator picker, for one), so that it hears
    // the channels all the time.
    ChatManager& chat = menu.GetObject().CreateChild("ChatManager").Add<ChatManager>();
    AddChatPanel(board, menu, chat);
    AddChatOutput(screen, chat);
    return chat;
}

void AddChatToggle(Widget& row, ChatManager& chat) {
    const ActionButton toggle = AddActionButton(row, "Chat", "chat", {.size = Vec2(kTouchSize)});
    toggle.button.Wire(chat, &ChatManager::ToggleChat);
    AddShortcut(toggle.button, Key::T, "T");
}

}  // namespace railhead
