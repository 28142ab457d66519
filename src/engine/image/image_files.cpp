/*
 * Turns pictures into JPEG and PNG files and back, with libjpeg and libpng. For JPEG, the inner
 * functions ReadJpeg and WriteJpeg set the jump target for errors, while DecodeJpeg and EncodeJpeg
 * own the codec and the results and clean up however the inner call ended. PNG goes through
 * libpng's simplified interface, which reports errors by its return value and needs no jump. A
 * codec failure becomes an empty optional when decoding and an exception when encoding.
 */
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "engine/image/image.hpp"

namespace tw {
namespace {

/// A small progressive file with thousands of scans would take minutes to decode.
constexpr int kMostJpegScans = 64;

/// libjpeg reports an error by calling a function that must not return.
struct JpegErrors : jpeg_error_mgr {
    // Set by setjmp at the top of ReadJpeg or WriteJpeg, and valid only while that function is
    // still running.
    std::jmp_buf escape;

    JpegErrors() {
        // This fills in the whole table of handlers, so our own must be put in after it.
        jpeg_std_error(this);
        error_exit = Escape;
        emit_message = [](j_common_ptr codec, int level) {
            if (level < 0) Escape(codec);  // A warning means damaged data.
        };
    }

    [[noreturn]] static void Escape(j_common_ptr codec) {
        std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1);
    }
};

bool FitsWithin(unsigned width, unsigned height, int largestSide) {
    const auto limit = static_cast<unsigned>(largestSide);
    return width <= limit && height <= limit;
}

// A Pixel is four bytes in the order r, g, b, a, so a row of them serves as a libjpeg row. The
// cast is there because libjpeg has one row type for reading and writing.
JSAMPROW Row(const Image& image, unsigned y) {
    return const_cast<JSAMPROW>(&image.At(0, static_cast<int>(y)).r);
}

// The two functions that libjpeg may jump out of own nothing that needs destroying.

bool ReadJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, ByteView file, int largestSide,
              Image& image) {
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&codec);
    // libjpeg calls the monitor as it works, so too many scans end the decoding by the same jump
    // as damaged data. It is set after jpeg_create_decompress, which zeroes the codec apart from
    // its error handler.
    static jpeg_progress_mgr scanLimit{.progress_monitor = [](j_common_ptr reading) {
        if (reinterpret_cast<j_decompress_ptr>(reading)->input_scan_number > kMostJpegScans)
            JpegErrors::Escape(reading);
    }};
    codec.progress = &scanLimit;
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    // The header alone gives the size, so a picture that is too large is turned away before memory
    // is taken for its pixels.
    if (!FitsWithin(codec.image_width, codec.image_height, largestSide)) return false;

    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    image = Image(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = Row(image, codec.output_scanline);
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
}

bool WriteJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const Image& image, int quality,
               unsigned char*& file, unsigned long& size) {
    if (setjmp(errors.escape)) return false;
    jpeg_create_compress(&codec);
    // libjpeg keeps the addresses of both variables and stores the final buffer and length there
    // in jpeg_finish_compress, so they must belong to the caller.
    jpeg_mem_dest(&codec, &file, &size);
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = sizeof(Pixel);
    // The fourth byte of each pixel is skipped, so a clear pixel is written with whatever colour
    // it holds.
    codec.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space and also reset the quality, so this stands
    // between the two.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW row = Row(image, codec.next_scanline);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

std::optional<Image> DecodeJpeg(ByteView file, int largestSide) {
    JpegErrors errors;
    // The other fields start as zero, so destroying the codec works even if creating it failed.
    jpeg_decompress_struct codec{.err = &errors};
    Image image;
    const bool isRead = ReadJpeg(codec, errors, file, largestSide, image);
    jpeg_destroy_decompress(&codec);
    return isRead ? std::optional(std::move(image)) : std::nullopt;
}

std::optional<Image> DecodePng(ByteView file, int largestSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return std::nullopt;
    if (!FitsWithin(png.width, png.height, largestSide)) {
        // Only this early way out has to free the reader; png_image_finish_read does so itself,
        // whether it succeeds or not.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

}  // namespace

Bytes EncodeJpeg(const Image& image, int quality) {
    JpegErrors errors;
    jpeg_compress_struct codec{.err = &errors};
    // Null makes libjpeg allocate the buffer with malloc, hence the std::free below.
    unsigned char* written = nullptr;
    unsigned long size = 0;
    const bool isWritten = WriteJpeg(codec, errors, image, quality, written, size);
    jpeg_destroy_compress(&codec);
    Bytes file = isWritten ? Bytes(written, written + size) : Bytes();
    std::free(written);
    if (!isWritten) throw std::runtime_error("the picture cannot be made a JPEG");
    return file;
}

Bytes EncodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // Room for the largest file these dimensions can give; the call sets size to the bytes used,
    // and the rest is cut off.
    Bytes file(PNG_IMAGE_PNG_SIZE_MAX(png));
    png_alloc_size_t size = file.size();
    if (image.IsEmpty() ||
        !png_image_write_to_memory(&png, file.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("the picture cannot be made a PNG");
    }
    file.resize(size);
    return file;
}

// The first bytes choose the decoder; a file with neither signature gives nothing.
std::optional<Image> DecodeImage(ByteView file, int largestSide) {
    if (AsText(file).starts_with("\xff\xd8")) return DecodeJpeg(file, largestSide);
    if (AsText(file).starts_with("\x89PNG")) return DecodePng(file, largestSide);
    return std::nullopt;
}

}  // namespace tw
