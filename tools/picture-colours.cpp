// picture-colours [--limit PERCENT] DIR...: how much of each PNG picture below the folders is
// pure white (255, 255, 255) or mid grey (128, 128, 128), the colours of flat stand-in boxes.
// One line per picture over the limit (5 % unless given), then "N passed, N failed"; exit 0
// only when every picture keeps under it and at least one picture was read, 1 otherwise, 2 for
// a wrong command line.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct Share {
    bool read = false;
    double percent = 0;  // of every pixel of the picture
};

// Opaque pixels only: a picture of the screen has no others.
Share flatShare(const std::string& path)
{
    Share share;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return share;
    }
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    uint64_t flat = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            if (pixel == 0xffffffffu || pixel == 0xff808080u) ++flat;
        }
    }
    cairo_surface_destroy(surface);
    share.read = width > 0 && height > 0;
    if (share.read) share.percent = 100.0 * static_cast<double>(flat) / (static_cast<double>(width) * height);
    return share;
}

}  // namespace

int main(int argc, char** argv)
{
    double limit = 5;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--limit" && i + 1 < argc) {
            char* end = nullptr;
            limit = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || limit < 0 || limit > 100) {
                std::fprintf(stderr, "picture-colours: not a percentage (%s)\n", argv[i]);
                return 2;
            }
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.empty()) {
        std::fprintf(stderr, "usage: picture-colours [--limit PERCENT] DIR...\n");
        return 2;
    }
    std::vector<std::string> pictures;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file() && it->path().extension() == ".png") pictures.push_back(it->path().string());
        }
        if (error) std::printf("cannot read %s: %s\n", folder.c_str(), error.message().c_str());
    }
    std::sort(pictures.begin(), pictures.end());
    int passed = 0, failed = 0;
    for (const std::string& path : pictures) {
        const Share share = flatShare(path);
        if (!share.read) {
            std::printf("%s: not a PNG picture\n", path.c_str());
            ++failed;
        } else if (share.percent > limit) {
            std::printf("%s: %.1f %% pure white and mid grey (at most %.1f %%)\n", path.c_str(), share.percent, limit);
            ++failed;
        } else {
            ++passed;
        }
    }
    if (pictures.empty()) std::printf("no pictures below the folders given\n");
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && !pictures.empty() ? 0 : 1;
}
