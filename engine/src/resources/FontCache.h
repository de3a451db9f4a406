#pragma once
// Open fonts by (file, size), shared by every label for the life of the process. The font library
// is started on first use and shut down by purge() or at exit.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    static FontCache& instance();

    // The asset folder's "<name>" or "<name>.ttf", else the fallback font; a name that needs the
    // fallback is reported once.
    std::string resolve(const std::string& fontName);
    // Null when the file cannot be opened (reported once per file).
    TTF_Font* font(const std::string& path, int size);
    void purge();

    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

private:
    FontCache() = default;

    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    bool started_ = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::set<std::string> reportedNames_;
    std::set<std::string> reportedPaths_;
};

}  // namespace engine
