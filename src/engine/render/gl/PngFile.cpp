/*
 * Reads a PNG in pieces and shrinks it on the way. ReadPngHalved runs a PngReader, which walks the
 * chunks, inflates the data into one row at a time, undoes the row's filter and turns the bytes
 * into pixels for a RowHalver. The halver averages pairs of rows stage by stage and fills the
 * result. An Unsupported outcome sends the file to Bitmap::Decode, to be halved whole, while a
 * Failed one ends with no picture.
 */
#include "engine/render/gl/PngFile.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <span>

#include <zlib.h>

#include "engine/platform/Files.h"

namespace vantorel {
namespace {

constexpr std::array<char, 8> SIGNATURE{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
constexpr int HEADER_BYTES = 13;
constexpr int CHECKSUM_BYTES = 4;
/// The kinds of PNG read row by row, and their bytes a pixel.
constexpr int GREY = 0;
constexpr int RGB = 2;
constexpr int RGBA = 6;

int StrideOf(int colour) {
    return colour == RGBA ? 4 : colour == RGB ? 3 : 1;
}

/// Compressed bytes read from the file at a time.
constexpr std::size_t PIECE_BYTES = 64 << 10;

/// Rows halved as they come: each stage keeps the upper row of a pair until its partner arrives.
class RowHalver {
public:
    // One shift gives the same size as halving and rounding down again and again: 5 halved twice
    // is 5 >> 2 = 1, just as 5 goes to 2 and then to 1.
    RowHalver(int width, int height, int halvings) : result(width >> halvings, height >> halvings) {
        for (int stage = 0; stage < halvings; ++stage) {
            // A width of 100 halved twice makes one stage from 100 to 50 and another from 50 to
            // 25.
            stages.push_back({std::vector<Pixel>(width >> stage), std::vector<Pixel>(width >> (stage + 1)), false});
        }
    }

    // Each stage passes on a row for every second one it gets. With two halvings, rows 0 and 1
    // make a row that waits in stage 1, and only row 3 completes both pairs and so yields a row of
    // the result.
    void Add(std::span<const Pixel> row, std::size_t stage = 0) {
        if (stage == stages.size()) {
            // Rows beyond the result's height must not be written past its pixels.
            if (rows < result.height) {
                std::ranges::copy(row.first(result.width), &result.At(0, rows++));
            }
            return;
        }
        Stage& pair = stages[stage];
        if (!pair.hasUpper) {
            // The row is copied because the caller reuses its buffer. The last row of an odd
            // height stays here without a partner and never reaches the result, which matches
            // Bitmap::Halved.
            std::ranges::copy(row, pair.upper.begin());
            pair.hasUpper = true;
            return;
        }
        pair.hasUpper = false;
        HalveRows(pair.upper.data(), row.data(), static_cast<int>(pair.halved.size()), pair.halved.data());
        Add(pair.halved, stage + 1);
    }

    bool IsFull() const { return rows == result.height; }
    Bitmap Take() { return std::move(result); }

private:
    struct Stage {
        std::vector<Pixel> upper;
        std::vector<Pixel> halved;
        bool hasUpper = false;
    };

    std::vector<Stage> stages;
    Bitmap result;
    int rows = 0;
};

// The highest byte comes first: 0, 0, 1, 44 is 256 + 44 = 300. Each shifted byte is widened first,
// so a top byte of 128 or more does not overflow an int.
std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Branchless, as the pick between the three is a coin toss on drawn art.
std::uint8_t Paeth(int left, int up, int upLeft) {
    // These are the distances from left + up - upLeft to each neighbour. Left 10, up 20 and upLeft
    // 12 predict 18, with distances 8, 2 and 6, so `up` wins. Ties go to left, then up, and that
    // order is part of the format.
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int upOrUpLeft = toUp <= toUpLeft ? up : upLeft;
    return static_cast<std::uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : upOrUpLeft);
}

/// Undoes a row's filter in place; `above` is the row before, already undone, or zeros for the first. False for a
/// filter that PNG does not have. Each filter has a loop of its own: a page's million pixels pass through here.
bool Unfilter(int filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above, int stride) {
    const std::size_t size = row.size();
    // The first pixel has no left neighbour, which the format counts as zero, so the loops that
    // look back start one pixel in.
    const std::size_t first = std::min<std::size_t>(stride, size);
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (std::size_t index = first; index < size; ++index) {
            // Sums wrap at 256, as the format wants: 250 + 10 is stored as 4. Going from left to
            // right matters, since the byte one pixel back must already be undone.
            row[index] = static_cast<std::uint8_t>(row[index] + row[index - stride]);
        }
        return true;
    case 2:
        for (std::size_t index = 0; index < size; ++index) {
            row[index] = static_cast<std::uint8_t>(row[index] + above[index]);
        }
        return true;
    case 3:
        for (std::size_t index = 0; index < first; ++index) {
            row[index] = static_cast<std::uint8_t>(row[index] + above[index] / 2);
        }
        for (std::size_t index = first; index < size; ++index) {
            // The two neighbours are added as ints, so the carry survives the halving: 200 and 100
            // average to 150.
            row[index] = static_cast<std::uint8_t>(row[index] + (row[index - stride] + above[index]) / 2);
        }
        return true;
    case 4:
        for (std::size_t index = 0; index < first; ++index) {
            // With left and upper left both zero, Paeth would pick `up`, so a plain sum does.
            row[index] = static_cast<std::uint8_t>(row[index] + above[index]);
        }
        for (std::size_t index = first; index < size; ++index) {
            row[index] =
                static_cast<std::uint8_t>(row[index] + Paeth(row[index - stride], above[index], above[index - stride]));
        }
        return true;
    default:
        return false;
    }
}

/// Reads the file chunk by chunk. Unsupported is the answer for a PNG of a kind it leaves to the whole decoder.
class PngReader {
public:
    enum class Outcome { Done, Unsupported, Failed };

    PngReader(const std::filesystem::path& path, int halvings) : file(path, std::ios::binary), halvings(halvings) {}

    ~PngReader() {
        // Set only after inflateInit succeeds, so zlib never ends a stream that was not begun.
        if (isInflating) {
            inflateEnd(&stream);
        }
    }

    // A copy would share zlib's state and end it twice.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Done comes only at IEND with every row of the result filled. Reaching IEND sooner counts as
    // Unsupported, which leaves the verdict to the whole decoder.
    Outcome Read() {
        std::array<char, SIGNATURE.size()> signature{};
        if (!file.read(signature.data(), signature.size()) || signature != SIGNATURE) {
            return Outcome::Failed;
        }
        for (;;) {
            std::array<std::uint8_t, 8> lengthAndType{};
            if (!file.read(reinterpret_cast<char*>(lengthAndType.data()), lengthAndType.size())) {
                return Outcome::Failed;
            }
            const std::uint32_t length = BigEndian(lengthAndType.data());
            const std::string_view type(reinterpret_cast<const char*>(lengthAndType.data() + 4), 4);
            Outcome outcome = Outcome::Done;
            if (type == "IHDR") {
                outcome = ReadHeader(length);
            } else if (type == "IDAT" && halver) {
                outcome = ReadData(length, *halver);
            } else if (type == "IEND" || type == "IDAT" || type == "PLTE" || type == "tRNS") {
                // Data before a header, or a palette or a transparent colour, which the whole decoder handles.
                return type == "IEND" && halver && halver->IsFull() ? Outcome::Done : Outcome::Unsupported;
            } else {
                file.seekg(length, std::ios::cur);
            }
            if (outcome != Outcome::Done) {
                return outcome;
            }
            // Each branch that gets here has moved past exactly the chunk's data, so only the
            // checksum lies before the next length.
            file.seekg(CHECKSUM_BYTES, std::ios::cur);
        }
    }

    /// What Read gathered, once it is Done; empty when no header came.
    std::optional<Bitmap> Take() { return halver ? std::optional(halver->Take()) : std::nullopt; }

private:
    Outcome ReadHeader(std::uint32_t length) {
        std::array<std::uint8_t, HEADER_BYTES> header{};
        if (length != HEADER_BYTES || !file.read(reinterpret_cast<char*>(header.data()), header.size())) {
            return Outcome::Failed;
        }
        const std::uint32_t width = BigEndian(header.data());
        const std::uint32_t height = BigEndian(header.data() + 4);
        const int depth = header[8];
        const int colour = header[9];
        const int interlace = header[12];
        // inflateInit stands last so that it runs only for a header that passed the other checks.
        // The limit of 32768 a side keeps the casts to int in range.
        if (depth != 8 || (colour != GREY && colour != RGB && colour != RGBA) || interlace != 0 || width == 0 ||
            height == 0 || width > (1 << 15) || height > (1 << 15) || inflateInit(&stream) != Z_OK) {
            return Outcome::Unsupported;
        }
        isInflating = true;
        stride = StrideOf(colour);
        // The extra byte holds the row's filter: an RGB row of 100 pixels takes 301 bytes here and
        // 300 in `above`.
        row.assign(1 + static_cast<std::size_t>(width) * stride, 0);
        above.assign(row.size() - 1, 0);
        pixels.resize(width);
        halver.emplace(static_cast<int>(width), static_cast<int>(height), halvings);
        return Outcome::Done;
    }

    Outcome ReadData(std::uint32_t length, RowHalver& into) {
        std::vector<Bytef> piece;
        for (std::uint32_t left = length; left > 0;) {
            piece.resize(std::min<std::size_t>(left, PIECE_BYTES));
            if (!file.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(piece.size()))) {
                return Outcome::Failed;
            }
            left -= static_cast<std::uint32_t>(piece.size());
            // Inflate succeeds only with this input used up or the stream at its end, so the
            // buffer is free to be refilled.
            stream.next_in = piece.data();
            stream.avail_in = static_cast<uInt>(piece.size());
            if (!Inflate(into)) {
                return Outcome::Failed;
            }
        }
        return Outcome::Done;
    }

    /// Unpacks what has been read, handing on each row as it completes. False for damaged data.
    bool Inflate(RowHalver& into) {
        while (!isFinished) {
            // Output goes on where the last call stopped, as a row may straddle two pieces or two
            // IDAT chunks.
            stream.next_out = row.data() + filled;
            stream.avail_out = static_cast<uInt>(row.size() - filled);
            const int result = inflate(&stream, Z_NO_FLUSH);
            // After a full row the loop calls zlib again even without input, since it may still
            // hold output. If it has none, it answers Z_BUF_ERROR, which is no sign of damage.
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                return false;
            }
            filled = row.size() - stream.avail_out;
            isFinished = result == Z_STREAM_END;
            if (filled == row.size()) {
                if (!HandRowOn(into)) {
                    return false;
                }
            } else if (stream.avail_in == 0) {
                break;
            }
        }
        return true;
    }

    bool HandRowOn(RowHalver& into) {
        // Reset before any return, so that the next row starts at the front of the buffer.
        filled = 0;
        const std::span<std::uint8_t> data = std::span(row).subspan(1);
        // Once the result is full, further rows are passed over and count as success: a height of
        // 5 halved once needs only four. Otherwise an unknown filter gives false.
        if (into.IsFull() || !Unfilter(row[0], data, above, stride)) {
            return into.IsFull();
        }
        for (std::size_t x = 0; x < pixels.size(); ++x) {
            const std::uint8_t* bytes = &data[x * stride];
            pixels[x] = stride == 1 ? Pixel{bytes[0], bytes[0], bytes[0], Pixel::FULL}
                                    : Pixel{bytes[0], bytes[1], bytes[2], stride == 4 ? bytes[3] : Pixel::FULL};
        }
        into.Add(pixels);
        // The next row's filter refers to these undone bytes, and inflating will overwrite `row`.
        std::ranges::copy(data, above.begin());
        return true;
    }

    std::ifstream file;
    int halvings = 0;
    z_stream stream{};
    bool isInflating = false;
    bool isFinished = false;
    int stride = 0;
    /// Its filter's byte, then the row's bytes.
    std::vector<std::uint8_t> row;
    std::size_t filled = 0;
    std::vector<std::uint8_t> above;
    std::vector<Pixel> pixels;
    std::optional<RowHalver> halver;
};

}  // namespace

std::optional<Bitmap> ReadPngHalved(const std::filesystem::path& path, int halvings) {
    PngReader reader(path, halvings);
    switch (reader.Read()) {
    case PngReader::Outcome::Done:
        return reader.Take();
    case PngReader::Outcome::Failed:
        return std::nullopt;
    case PngReader::Outcome::Unsupported:
        break;
    }
    // The reader may have stopped midway, so the file is read afresh from its start.
    const std::optional<std::string> png = ReadFile(path);
    std::optional<Bitmap> bitmap = png ? Bitmap::Decode(*png) : std::nullopt;
    for (int halving = 0; bitmap && halving < halvings; ++halving) {
        *bitmap = bitmap->Halved();
    }
    return bitmap;
}

}  // namespace vantorel
