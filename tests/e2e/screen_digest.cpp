// Prints a digest of the pixels of the X screen named by $DISPLAY: the
// same text for the same picture. The end-to-end scripts compare it many
// times a second to see when the program has drawn something new, which a
// full screenshot each time would make slow.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct ConnectionClose {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// FNV-1a over 64 bits: quick, and a chance collision is far below any
// concern for a test that compares a few pictures.
std::uint64_t Digest(const std::uint8_t* bytes, int length)
{
    std::uint64_t digest = 14695981039346656037ULL;
    for (int i = 0; i < length; ++i) digest = (digest ^ bytes[i]) * 1099511628211ULL;
    return digest;
}

}  // namespace

int main()
{
    const std::unique_ptr<xcb_connection_t, ConnectionClose> connection{xcb_connect(nullptr, nullptr)};
    if (xcb_connection_has_error(connection.get())) {
        std::fputs("screen_digest: no X display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const xcb_get_image_cookie_t cookie = xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                                        screen->width_in_pixels, screen->height_in_pixels, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image{
        xcb_get_image_reply(connection.get(), cookie, nullptr), &std::free};
    if (!image) {
        std::fputs("screen_digest: the screen could not be read\n", stderr);
        return 1;
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(
                                 Digest(xcb_get_image_data(image.get()), xcb_get_image_data_length(image.get()))));
    return 0;
}
