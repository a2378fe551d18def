// Where the tests find the generated media: the build's resource folder, or
// another folder named by the environment variable QV_MEDIA_UNDER_TEST.
#pragma once

#include <cstdlib>
#include <string>

inline std::string mediaPath(const std::string& file)
{
    const char* other = std::getenv("QV_MEDIA_UNDER_TEST");
    return std::string(other && *other ? other : QV_RESOURCES_DIR) + "/" + file;
}
