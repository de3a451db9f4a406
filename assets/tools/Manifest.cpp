/*
 * Turns the tab-separated manifest into checked entries plus a list of errors. readManifest opens
 * the file, parseManifest feeds it line by line to Parser, and Parser keeps an entry only if its
 * own line passes. Checks between entries wait for finish(), when the whole list is known.
 * Problems are gathered in Manifest::errors instead of stopping the parse, so one run can report
 * several, and callers have to test errors before they rely on entries.
 */
#include "Manifest.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace quillamore::assets {

namespace {

// Both kindFromName and kindName search this table, so a new kind needs a row here; without one,
// manifests cannot name it and messages show "?".
constexpr std::pair<AssetKind, const char*> kKindNames[] = {
    {AssetKind::Image, "image"},       {AssetKind::Sheet, "sheet"},   {AssetKind::Frames, "frames"},
    {AssetKind::Particle, "particle"}, {AssetKind::Effect, "effect"}, {AssetKind::Music, "music"},
};

constexpr int kColumns = 6;
// Far beyond any texture a device takes; a bigger number is a typo.
constexpr int kMaxPixels = 8192;

// Keeps empty fields: n tabs give n + 1 strings, so an empty column is told apart from a lacking
// one.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The whole text has to be a number: from_chars stops at the first other character, so "12px"
// leaves ptr short of end and is refused, as are "" and " 12". "-5" is accepted, so callers check
// the range themselves.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The views point into text and last no longer than the string behind it.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

class Parser {
public:
    void line(const std::string& raw, int number) {
        std::string text = raw;
        // A file with Windows line ends can leave '\r' on the last column, where it would make an
        // empty note look filled.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') return;
        const auto fields = splitTabs(text);
        if (fields.size() != kColumns) {
            fail(number, "expected " + std::to_string(kColumns) + " tab-separated columns, found " +
                             std::to_string(fields.size()));
            return;
        }
        AssetEntry entry;
        entry.line = number;
        entry.file = fields[0];
        entry.recipe = fields[4];
        entry.note = fields[5];
        if (entry.file.empty()) return fail(number, "empty file name");
        if (entry.file.find('%') != std::string::npos)
            return fail(number, "\"" + entry.file + "\" still holds a format directive");
        // The generator joins this name to the output folder and creates no folders below that
        // one.
        if (entry.file.find('/') != std::string::npos)
            return fail(number, "\"" + entry.file + "\" is not a plain name");
        const auto kind = kindFromName(fields[1]);
        if (!kind) return fail(number, "unknown kind \"" + fields[1] + "\"");
        entry.kind = *kind;
        // readSize looks at entry.kind, so the kind has to be set by now.
        if (!readSize(entry, fields[2], fields[3], number)) return;
        if (entry.recipe.empty()) return fail(number, "empty recipe (write \"-\")");
        if (entry.note.empty()) return fail(number, "empty note");
        // emplace leaves an existing key alone, so seen_ still holds the first line's number for
        // the message. Names enter seen_ only here, after the other checks, so a refused line does
        // not block a later correct one.
        if (!seen_.emplace(entry.file, number).second)
            return fail(number,
                        "\"" + entry.file + "\" already listed on line " + std::to_string(seen_[entry.file]));
        manifest_.entries.push_back(std::move(entry));
    }

    // Runs after the last line, so a frame list may stand above its sheet. The manifest is moved
    // out, so this can be called only once.
    Manifest finish() {
        for (const auto& entry : manifest_.entries) crossCheck(entry);
        return std::move(manifest_);
    }

private:
    void fail(int number, const std::string& what) {
        manifest_.errors.push_back("line " + std::to_string(number) + ": " + what);
    }

    bool readSize(AssetEntry& entry, const std::string& w, const std::string& h, int number) {
        if (!kindHasPixelSize(entry.kind)) {
            if (w != "-" || h != "-") {
                fail(number, std::string(kindName(entry.kind)) + " has no pixel size (write \"-\")");
                return false;
            }
            return true;
        }
        const auto width = parseInt(w), height = parseInt(h);
        if (!width || !height || *width <= 0 || *height <= 0 || *width > kMaxPixels || *height > kMaxPixels) {
            fail(number, "bad pixel size \"" + w + "\" x \"" + h + "\"");
            return false;
        }
        entry.width = *width;
        entry.height = *height;
        return true;
    }

    // Frame lists name their sheet, particle files their texture: both must be listed too.
    void crossCheck(const AssetEntry& entry) {
        // find sees accepted entries only: when a sheet's own line was refused, the frame list
        // naming it gets an error as well.
        const auto needs = [&](const char* key, AssetKind kind) {
            const auto value = entry.recipeValue(key);
            const AssetEntry* target = value ? manifest_.find(*value) : nullptr;
            if (!target || target->kind != kind)
                fail(entry.line,
                     "\"" + entry.file + "\" needs " + key + "= naming a listed " + kindName(kind));
        };
        if (entry.kind == AssetKind::Frames) {
            needs("texture", AssetKind::Sheet);
            if (!entry.recipeValue("prefix")) fail(entry.line, "\"" + entry.file + "\" needs prefix=");
            const auto numbers = entry.recipeValue("frames");
            if (!numbers || !parseNumberList(*numbers))
                fail(entry.line, "\"" + entry.file + "\" needs frames= with frame numbers");
        }
        if (entry.kind == AssetKind::Particle) {
            needs("texture", AssetKind::Image);
            if (!entry.recipeValue("style")) fail(entry.line, "\"" + entry.file + "\" needs style=");
        }
    }

    Manifest manifest_;
    std::map<std::string, int> seen_;
};

}  // namespace

std::optional<AssetKind> kindFromName(std::string_view name) {
    for (const auto& [kind, text] : kKindNames)
        if (name == text) return kind;
    return std::nullopt;
}

const char* kindName(AssetKind kind) {
    for (const auto& [k, text] : kKindNames)
        if (k == kind) return text;
    return "?";
}

bool kindHasPixelSize(AssetKind kind) {
    return kind == AssetKind::Image || kind == AssetKind::Sheet || kind == AssetKind::Frames;
}

// The first word with the key wins and is split at its first '=', so "say=a=b" gives "a=b".
// "prefix=" gives an empty string, not nullopt, and so counts as present.
std::optional<std::string> AssetEntry::recipeValue(std::string_view key) const {
    for (const auto word : words(recipe)) {
        const auto eq = word.find('=');
        if (eq != std::string_view::npos && word.substr(0, eq) == key)
            return std::string(word.substr(eq + 1));
    }
    return std::nullopt;
}

std::string AssetEntry::recipeWord() const {
    const auto all = words(recipe);
    if (all.empty() || all[0] == "-" || all[0].find('=') != std::string_view::npos) return {};
    return std::string(all[0]);
}

// The pointer leads into entries and must not be kept once that vector changes.
const AssetEntry* Manifest::find(std::string_view file) const {
    for (const auto& entry : entries)
        if (entry.file == file) return &entry;
    return nullptr;
}

Manifest parseManifest(std::istream& in) {
    Parser parser;
    std::string line;
    // Comments and blank lines are counted too, so the numbers in messages match those in an
    // editor.
    int number = 0;
    while (std::getline(in, line)) parser.line(line, ++number);
    return parser.finish();
}

Manifest readManifest(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        Manifest manifest;
        manifest.errors.push_back("cannot read " + path.string());
        return manifest;
    }
    return parseManifest(in);
}

std::optional<std::vector<int>> parseNumberList(std::string_view text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // "<=" lets a trailing comma be noticed: after "44," start equals the size, the last part is
    // empty, and parseInt refuses it. For "44-47,50" the first part gives 44 and 47, the second
    // has no dash, so first and last are both 50.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto part =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const auto dash = part.find('-');
        const auto first = parseInt(part.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : parseInt(part.substr(dash + 1));
        // The sign and order tests come first, so the subtraction cannot overflow. A range may
        // span at most 1000, which keeps a mistyped end from filling memory.
        if (!first || !last || *first < 0 || *last < *first || *last - *first > 1000) return std::nullopt;
        for (int n = *first; n <= *last; ++n) numbers.push_back(n);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (numbers.empty()) return std::nullopt;
    return numbers;
}

}  // namespace quillamore::assets
