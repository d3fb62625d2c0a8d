/*
 * Encodes a raster as a PNG in memory. Each row of the stored pixels gets the filter that seems to
 * suit it best, zlib packs all rows as one stream, and chunks with checksums wrap the result. The
 * channel count that StoredBytes settles on decides the row length, the filters' stride and the
 * colour type, so these three must keep using the same number.
 */
#include "Png.h"

#include <array>
#include <cstdlib>
#include <string>

#include <zlib.h>

namespace vantorel {
namespace {

constexpr std::array<std::uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// By the number of channels stored: grey, grey with alpha, RGB, RGBA.
constexpr std::uint8_t COLOUR_TYPES[] = {0, 0, 4, 2, 6};
// None, Sub, Up, Average and Paeth. PNG fixes their numbers, and the array in Filtered follows
// that order.
constexpr int FILTERS = 5;

// PNG stores integers with the highest byte first: 300 becomes 0, 0, 1, 44.
void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(value >> shift));
    }
}

// The length counts the data alone, but the checksum covers the type as well, so `start` is taken
// between the length and the type.
void AppendChunk(std::string& file, std::string_view type, std::string_view data) {
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = file.size();
    file.append(type);
    file.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(file.data() + start);
    AppendBigEndian(file, crc32(0, checked, static_cast<uInt>(file.size() - start)));
}

// Picks the neighbour nearest to left + up - upLeft. For 10, 20 and 12 the estimate is 18, so up
// wins. On a tie left goes before up and up before upLeft; decoders repeat this order, so it must
// not change.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

/// The row with `filter` applied, `stride` bytes a pixel. `above` is empty for the top row.
std::string Filtered(std::string_view row, std::string_view above, int stride, int filter) {
    std::string out(row.size(), '\0');
    for (std::size_t index = 0; index < row.size(); ++index) {
        // Bytes before the first pixel count as 0. The casts matter, as a plain char may be signed
        // and would turn 200 into -56.
        const int left = index >= static_cast<std::size_t>(stride) ? static_cast<std::uint8_t>(row[index - stride]) : 0;
        const int up = above.empty() ? 0 : static_cast<std::uint8_t>(above[index]);
        const int upLeft = above.empty() || index < static_cast<std::size_t>(stride)
                               ? 0
                               : static_cast<std::uint8_t>(above[index - stride]);
        // Predictions come from the unfiltered bytes, which a decoder has already restored when it
        // reaches this one.
        const int predicted = std::array{0, left, up, (left + up) / 2, Paeth(left, up, upLeft)}[filter];
        // The difference wraps modulo 256, which the decoder's addition undoes: 3 predicted as 5
        // is stored as 254.
        out[index] = static_cast<char>(static_cast<std::uint8_t>(row[index]) - predicted);
    }
    return out;
}

/// The usual guess at which filter compresses best: the smallest sum of residues, read as signed.
std::string BestFiltered(std::string_view row, std::string_view above, int stride) {
    std::string best;
    long bestCost = 0;
    for (int filter = 0; filter < FILTERS; ++filter) {
        std::string candidate = Filtered(row, above, stride, filter);
        long cost = 0;
        for (const char residue : candidate) {
            // Read as signed, 254 costs 2, so a small step down is as cheap as a small step up.
            cost += std::abs(static_cast<int>(static_cast<signed char>(residue)));
        }
        // `best` starts with the filter's number, as PNG wants in front of each row, and so is
        // empty only before the first candidate. A tie stays with the lower number.
        if (best.empty() || cost < bestCost) {
            best = static_cast<char>(filter) + candidate;
            bestCost = cost;
        }
    }
    return best;
}

/// The bytes of each pixel, without alpha when every pixel is opaque.
std::string StoredBytes(const Raster& raster, int& stored) {
    stored = raster.channels;
    // Only RGBA can lose its alpha; a raster with another channel count keeps its bytes.
    bool isOpaque = raster.channels == Raster::RGBA;
    for (std::size_t index = Raster::ALPHA; isOpaque && index < raster.bytes.size(); index += Raster::RGBA) {
        isOpaque = raster.bytes[index] == UINT8_MAX;
    }
    if (!isOpaque) {
        return {raster.bytes.begin(), raster.bytes.end()};
    }
    // The index of the alpha byte is also the number of colour bytes before it, 3.
    stored = Raster::ALPHA;
    std::string bytes;
    bytes.reserve(raster.bytes.size() / Raster::RGBA * Raster::ALPHA);
    for (std::size_t index = 0; index < raster.bytes.size(); index += Raster::RGBA) {
        bytes.append(reinterpret_cast<const char*>(&raster.bytes[index]), Raster::ALPHA);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> EncodePng(const Raster& raster) {
    int stride = 0;
    const std::string pixels = StoredBytes(raster, stride);
    const std::size_t rowBytes = static_cast<std::size_t>(raster.width) * stride;
    std::string filtered;
    for (int y = 0; y < raster.height; ++y) {
        const std::string_view row(pixels.data() + y * rowBytes, rowBytes);
        const std::string_view above = y > 0 ? std::string_view(pixels.data() + (y - 1) * rowBytes, rowBytes) : "";
        filtered += BestFiltered(row, above, stride);
    }
    // The bound covers the worst case, so the buffer is large enough. compress2 then replaces it
    // with the size it used.
    uLongf packedBytes = compressBound(filtered.size());
    std::string packed(packedBytes, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedBytes,
                  reinterpret_cast<const Bytef*>(filtered.data()), filtered.size(), Z_BEST_COMPRESSION) != Z_OK) {
        return std::nullopt;
    }
    packed.resize(packedBytes);

    std::string header;
    AppendBigEndian(header, raster.width);
    AppendBigEndian(header, raster.height);
    // Eight bits a channel and the colour type, then zeros for the compression method, the filter
    // method and no interlacing.
    header += {8, static_cast<char>(COLOUR_TYPES[stride]), 0, 0, 0};
    std::string png(SIGNATURE.begin(), SIGNATURE.end());
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace vantorel
