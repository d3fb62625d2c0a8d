/*
 * Parses SVG text, checks what its root says about size, border and softness, and renders it into
 * a Raster. AllOf and OfText both end in Draw, which serialises the document again, so changes
 * made to the tree reach the renderer. Cairo paints straight into the Raster's bytes, and these
 * are put into RGBA order before the Drawing is returned. Mistakes are thrown as BakeError with
 * the file to blame.
 */
#include "Drawing.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "BakeError.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

constexpr int LONGEST_SIDE = 2400;

// The release function is part of the type, so the pointer carries no deleter of its own; a null
// pointer is not released.
template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(RELEASE), RELEASE>>;

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw BakeError(file, "cannot be read");
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Parse(pugi::xml_document& document, const std::string& text, const fs::path& file) {
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw BakeError(fmt::format("{}:{}", file.string(), line), result.description());
    }
}

int ReadSide(const pugi::xml_node& root, const char* name, const fs::path& file) {
    std::istringstream text(root.attribute(name).value());
    int side = 0;
    // Reading must stop at the very end of the text, so "64px" and "64.5" are refused; a missing
    // attribute reads as empty text and fails too.
    if (!(text >> side) || !text.eof() || side < 1 || side > LONGEST_SIDE) {
        throw BakeError(file, fmt::format("the root's {} must be a whole number from 1 to {}", name, LONGEST_SIDE));
    }
    return side;
}

std::array<int, 4> ReadBorder(const pugi::xml_node& root, const Raster& pixels, const fs::path& file) {
    std::istringstream text(root.attribute("data-border").as_string("0 0 0 0"));
    std::array<int, 4> border{};
    auto& [left, top, right, bottom] = border;
    std::string rest;
    // Reading a further word must fail, which refuses a fifth value.
    if (!(text >> left >> top >> right >> bottom) || text >> rest || std::ranges::min(border) < 0) {
        throw BakeError(file, "data-border must be four whole numbers: left top right bottom");
    }
    // At least one pixel must remain between the borders: with a width of 64 and a right border of
    // 20, left may be 43 but not 44.
    if (left >= pixels.width - right || top >= pixels.height - bottom) {
        throw BakeError(file, "data-border leaves no middle to stretch");
    }
    return border;
}

/// Cairo keeps a pixel as one number, 0xAARRGGBB.
void ReorderToRgba(Raster& pixels) {
    for (std::size_t index = 0; index < pixels.bytes.size(); index += Raster::RGBA) {
        std::uint32_t argb = 0;
        // The whole number is read before its bytes are overwritten. 0x80402010 becomes 40 20 10
        // 80, still premultiplied.
        std::memcpy(&argb, &pixels.bytes[index], sizeof argb);
        pixels.bytes[index] = argb >> 16;
        pixels.bytes[index + 1] = argb >> 8;
        pixels.bytes[index + 2] = argb;
        pixels.bytes[index + Raster::ALPHA] = argb >> 24;
    }
}

/// The file's place lets the drawing include others from its own folder and below.
RsvgHandle* Open(const std::string& svg, const fs::path& file, GError** error) {
    // The stream borrows the text without copying it, so svg must outlive the load, which is
    // finished when this function returns.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    const Owned<GFile, g_object_unref> place(g_file_new_for_path(file.c_str()));
    return rsvg_handle_new_from_stream_sync(stream.get(), place.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, error);
}

void Render(const std::string& svg, Raster& pixels, const fs::path& file) {
    // The surface borrows the Raster's memory, which must not move while the surface lives.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        pixels.bytes.data(), CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * Raster::RGBA));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(Open(svg, file, &error));
    // Loading and rendering report through the same error; the second is tried only if the first
    // succeeded.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> failure(error);
        const std::string_view message = failure->message;
        throw BakeError(file, message.substr(0, message.find('\n')));
    }
    // Cairo may hold back drawing until a flush, and the caller reads the bytes directly.
    cairo_surface_flush(surface.get());
}

Drawing Draw(const pugi::xml_document& document, std::string name, const fs::path& file) {
    if (!std::ranges::all_of(name, [](char letter) { return g_ascii_isalnum(letter) || letter == '_'; })) {
        throw BakeError(file, fmt::format("the name \"{}\" may hold only letters, digits and underscores", name));
    }
    const pugi::xml_node root = document.document_element();
    Drawing drawing{std::move(name), file, Raster(ReadSide(root, "width", file), ReadSide(root, "height", file))};
    drawing.border = ReadBorder(root, drawing.pixels, file);
    drawing.isSoft = root.attribute("data-soft").as_bool();
    std::ostringstream svg;
    document.save(svg, "", pugi::format_raw);
    Render(svg.str(), drawing.pixels, file);
    ReorderToRgba(drawing.pixels);
    return drawing;
}

}  // namespace

std::vector<Drawing> Drawing::AllOf(const fs::path& file) {
    pugi::xml_document document;
    Parse(document, Read(file), file);
    pugi::xml_node root = document.document_element();
    std::istringstream variants(root.attribute("data-variants").value());
    std::vector<Drawing> drawings;
    for (std::string variant; variants >> variant;) {
        // One document serves all variants, so the class of the previous one must go first. With
        // "on off" in data-variants, button.svg gives button_on and button_off.
        root.remove_attribute("class");
        root.append_attribute("class") = variant.c_str();
        drawings.push_back(Draw(document, file.stem().string() + "_" + variant, file));
    }
    if (drawings.empty()) {
        drawings.push_back(Draw(document, file.stem(), file));
    }
    return drawings;
}

Drawing Drawing::OfText(const std::string& svg, std::string name, const fs::path& file) {
    pugi::xml_document document;
    Parse(document, svg, file);
    return Draw(document, std::move(name), file);
}

bool Drawing::IsOpaque() const {
    for (std::size_t index = Raster::ALPHA; index < pixels.bytes.size(); index += Raster::RGBA) {
        if (pixels.bytes[index] != UINT8_MAX) {
            return false;
        }
    }
    return true;
}

// A drawing without a border has no middle, hence false. The margin is cut off at the drawing's
// edges: for a width of 64, side borders of 20 and a margin of 2, columns 18 to 45 are checked.
bool Drawing::HasOpaqueMiddle(int margin) const {
    const auto [left, top, right, bottom] = border;
    if (border == std::array<int, 4>{}) {
        return false;
    }
    for (int y = std::max(top - margin, 0); y < std::min(pixels.height - bottom + margin, pixels.height); ++y) {
        for (int x = std::max(left - margin, 0); x < std::min(pixels.width - right + margin, pixels.width); ++x) {
            if (pixels.At(x, y)[Raster::ALPHA] != UINT8_MAX) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vantorel
