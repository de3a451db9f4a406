/*
 * Plans a sprite sheet from the manifest, then draws it and writes its frame list from that same
 * plan. planSheet comes first and checks that the frames fit; drawSheet and frameListText both
 * read its frames and cells, which keeps the picture and the list in agreement. The two vectors
 * run in parallel: cell i belongs to frame i.
 */
#include "SheetArt.h"

#include "PlistText.h"

#include <cctype>

namespace quillamore::assets {

namespace {

std::string sizeString(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

std::string rectString(const SDL_Rect& r) {
    return "{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "}," + sizeString(r.w, r.h) + "}";
}

// "char3_" -> 3
int animalOf(const std::string& prefix) {
    for (const char c : prefix)
        if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    // A prefix without a digit counts as animal 1.
    return 1;
}

// "char1_happy.plist" with prefix "char1_" -> "happy"
std::string sheetNameOf(const std::string& file, const std::string& prefix) {
    // A file that does not start with the prefix keeps its full name, less the extension.
    std::string name = file.rfind(prefix, 0) == 0 ? file.substr(prefix.size()) : file;
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Lists of one animal share frame names (happy and sad both hold 47): the frame cache keeps one
// frame per name, so a shared frame is drawn the same in every list, as in the first that lists it.
void drawAsFirstListing(AvatarFrame& frame, const Manifest& manifest, const std::string& prefix) {
    // Manifest order decides which list is first. If happy held 46, 47 and sad held 47, 48, frame
    // 47 of sad would be drawn as happy's, with index 1 and count 2.
    for (const auto& entry : manifest.entries) {
        if (entry.kind != AssetKind::Frames || entry.recipeValue("prefix") != prefix) continue;
        const auto numbers = parseNumberList(entry.recipeValue("frames").value_or(""));
        // A list whose numbers cannot be parsed is passed over rather than ending the search.
        if (!numbers) continue;
        for (std::size_t i = 0; i < numbers->size(); ++i)
            if ((*numbers)[i] == frame.number) {
                frame.sheet = sheetNameOf(entry.file, prefix);
                frame.index = static_cast<int>(i);
                frame.count = static_cast<int>(numbers->size());
                return;
            }
    }
}

}  // namespace

// The reason is set only on failure; on success it is left as the caller passed it.
std::optional<SheetPlan> planSheet(const AssetEntry& frameList, const Manifest& manifest, std::string& why) {
    SheetPlan plan;
    plan.frameList = frameList.file;
    plan.texture = frameList.recipeValue("texture").value_or("");
    const AssetEntry* sheet = manifest.find(plan.texture);
    const auto numbers = parseNumberList(frameList.recipeValue("frames").value_or(""));
    const std::string prefix = frameList.recipeValue("prefix").value_or("");
    if (!sheet || !numbers) {
        why = "no sheet or frame numbers";
        return std::nullopt;
    }
    plan.sheetWidth = sheet->width;
    plan.sheetHeight = sheet->height;
    plan.frameWidth = frameList.width;
    plan.frameHeight = frameList.height;
    // The frame width is a divisor here, so the frame list entry must have a width other than
    // zero.
    const int columns = plan.sheetWidth / plan.frameWidth;
    const int count = static_cast<int>(numbers->size());
    // Rows are rounded up. On a 512 by 512 sheet with 128 by 128 frames there are 4 columns: 10
    // frames take 3 rows, 384 high, and fit, while 17 take 5 rows, 640 high, and are refused.
    if (columns < 1 || (count + columns - 1) / columns * plan.frameHeight > plan.sheetHeight) {
        why = std::to_string(count) + " frames of " + std::to_string(plan.frameWidth) + "x" +
              std::to_string(plan.frameHeight) + " do not fit " + std::to_string(plan.sheetWidth) + "x" +
              std::to_string(plan.sheetHeight);
        return std::nullopt;
    }
    for (int i = 0; i < count; ++i) {
        AvatarFrame frame;
        frame.number = (*numbers)[static_cast<std::size_t>(i)];
        frame.frameName = prefix + std::to_string(frame.number) + ".png";
        frame.animal = animalOf(prefix);
        // May replace the sheet, index and count the frame is drawn with, but not its number or
        // name.
        drawAsFirstListing(frame, manifest, prefix);
        plan.frames.push_back(frame);
        // Fills left to right, then down: with 4 columns of 128 by 128, frame 5 lands at 128, 128.
        plan.cells.push_back(SDL_Rect{(i % columns) * plan.frameWidth, (i / columns) * plan.frameHeight,
                                      plan.frameWidth, plan.frameHeight});
    }
    return plan;
}

Canvas drawSheet(const SheetPlan& plan, Lettering& lettering) {
    Canvas sheet(plan.sheetWidth, plan.sheetHeight);
    for (std::size_t i = 0; i < plan.frames.size(); ++i) {
        Canvas frame = drawAvatarFrame(plan.frames[i], plan.frameWidth, plan.frameHeight, lettering);
        // On a sheet 512 high, a cell at y 128 with height 128 has its bottom edge at 512 - 128 -
        // 128 = 256.
        const SDL_Rect& cell = plan.cells[i];
        // Cells count from the top left; the canvas from the bottom left.
        sheet.copy(frame.surface(), cell.x, plan.sheetHeight - cell.y - cell.h);
    }
    return sheet;
}

std::string frameListText(const SheetPlan& plan) {
    PlistText plist;
    plist.beginDict();
    plist.beginDict("frames");
    for (std::size_t i = 0; i < plan.frames.size(); ++i) {
        const SDL_Rect& cell = plan.cells[i];
        plist.beginDict(plan.frames[i].frameName);
        plist.string("frame", rectString(cell));
        // Frames are stored whole, neither trimmed nor turned, so the offset is zero and the
        // source rectangle covers the full cell.
        plist.string("offset", "{0,0}");
        plist.boolean("rotated", false);
        plist.string("sourceColorRect", rectString(SDL_Rect{0, 0, cell.w, cell.h}));
        plist.string("sourceSize", sizeString(cell.w, cell.h));
        plist.endDict();
    }
    plist.endDict();
    plist.beginDict("metadata");
    plist.integer("format", 2);
    plist.string("textureFileName", plan.texture);
    plist.string("realTextureFileName", plan.texture);
    plist.string("size", sizeString(plan.sheetWidth, plan.sheetHeight));
    plist.endDict();
    plist.endDict();
    return plist.finish();
}

}  // namespace quillamore::assets
