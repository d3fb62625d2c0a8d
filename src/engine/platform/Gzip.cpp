/*
 * Packs bytes into the gzip format and unpacks them with zlib. Both directions share one loop,
 * Pump, which is handed deflate or inflate and gathers the output chunk by chunk. The callers set
 * up the stream before it and end the stream afterwards, whether or not Pump gave a result.
 */
#include "engine/platform/Gzip.h"

#include <array>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace vantorel {
namespace {

/// Adding 16 is how zlib is asked for the gzip wrapper.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr std::size_t CHUNK_BYTES = 16 << 10;

std::optional<std::string> Pump(z_stream& stream, decltype(inflate) step, std::string_view input,
                                std::size_t mostBytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = input.size();
    std::string output;
    std::array<char, CHUNK_BYTES> chunk;
    // The callers pass a zeroed stream, so avail_out is 0 and the loop is entered the first time.
    int status = Z_OK;
    // A step that fills the chunk has more to give, whichever of the two it answers.
    while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0 && output.size() <= mostBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Input that is cut short leaves room in the chunk without reaching Z_STREAM_END. The limit is
    // checked between chunks: with 20000 bytes allowed, a second full chunk makes 32768 and the
    // result is none.
    if (status != Z_STREAM_END || output.size() > mostBytes) {
        return std::nullopt;
    }
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    auto zipped = Pump(stream, deflate, bytes, std::string::npos);
    deflateEnd(&stream);
    if (!zipped) {
        throw std::runtime_error("zlib could not pack the bytes");
    }
    return std::move(*zipped);
}

std::optional<std::string> Gunzip(std::string_view zipped, std::size_t mostBytes) {
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    auto bytes = Pump(stream, inflate, zipped, mostBytes);
    inflateEnd(&stream);
    return bytes;
}

}  // namespace vantorel
