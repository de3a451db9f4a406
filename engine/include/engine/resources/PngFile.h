#pragma once
// Writes a picture as a PNG file and says whether it truly reached the file. SDL_image reports
// success even when the writes behind it fail (a full disk), so the PNG is made in memory first and
// the file written and closed with every step checked.

#include <string>

struct SDL_Surface;

namespace engine {

// False, with the reason in error, when the picture cannot be encoded or the file cannot be written.
// A null picture is one SDL failed to make: the reason is SDL's last error.
bool savePngFile(SDL_Surface* picture, const std::string& path, std::string& error);

}  // namespace engine
