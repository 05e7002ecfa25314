/*
 * Walks the canvases of an interface and notes the flaws of their texts, images and buttons in
 * sets, so that repeated inspections add up without duplicates.
 */
#include "engine/ui/audit.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace railhead::ui {
namespace {

bool ReachesOffScreen(Text& text, const Canvas& canvas) {
    if (canvas.space == Canvas::Space::World || text.GetText().empty()) return false;
    // A clipping ancestor excuses the text, since what reaches beyond it is not shown anyway. The
    // text's own widget is not asked.
    for (const Widget* parent = text.ParentWidget(); parent; parent = parent->ParentWidget()) {
        if (parent->clips) return false;
    }
    // The margin forgives rounding at the edges. Testing two opposite corners is enough because
    // both rectangles are upright.
    const Rect screen = Rect{{}, text.GetRuntime().GetInput().screenSize}.Grown(1);
    const Rect rect = text.ScreenRect();
    return !screen.Contains(rect.min) || !screen.Contains(rect.max);
}

}  // namespace

void Audit::Inspect(const Interface& interface) {
    for (const Canvas* canvas : interface.Canvases()) {
        const Object& root = canvas->GetObject();
        for (const Ref<Text>& text : root.GetAllInChildren<Text>(Search::ActiveOnly)) {
            for (const std::uint32_t character : text->MissingGlyphs()) {
                missingGlyphs.insert(fmt::format("U+{:04X}", character));
            }
            // `mayBeCut` excuses only a text too long for its widget, not one that leaves the
            // screen.
            if ((!text->style.mayBeCut && text->Overflows()) || ReachesOffScreen(*text, *canvas)) {
                overflowingTexts.insert(text->GetObject().Path());
            }
        }
        for (const Ref<Image>& image : root.GetAllInChildren<Image>()) {
            const std::string& name = image->picture;
            // An image without a name asks for no picture, so it is not a flaw.
            if (!name.empty() && !root.GetRuntime().GetAssets().Has(fmt::format("pictures/{}.png", name)))
                missingPictures.insert(name);
        }
        for (const Ref<Button>& button : root.GetAllInChildren<Button>(Search::ActiveOnly)) {
            // A button that is not interactable may lack an action.
            if (button->interactable && !button->HasAction()) deadButtons.insert(button->GetObject().Path());
        }
    }
}

}  // namespace railhead::ui
