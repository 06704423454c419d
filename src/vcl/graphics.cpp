#include "vcl/graphics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "vcl/internal/bitmap_data.h"
#include "vcl/internal/bitmap_header.h"
#include "vcl/internal/file_descriptor.h"
#include "vcl/system.h"

namespace vcl {
namespace {

// No skin is anywhere near this; the limit keeps a huge file from exhausting memory.
constexpr std::size_t kLargestBitmapFile = std::size_t{64} << 20;

// The whole of a plain file. Anything that is not one (a directory, a FIFO, a device)
// cannot be opened as a bitmap; O_NONBLOCK keeps a FIFO from stalling the open itself.
std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName) {
  const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    throw EFOpenError(fileName);
  }
  const FileDescriptor file(fd);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    throw EFOpenError(fileName);
  }
  if (static_cast<std::uint64_t>(status.st_size) > kLargestBitmapFile) {
    throw EInvalidGraphic();
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t got = read(file.Get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      throw EFOpenError(fileName);
    }
    if (got == 0) {
      return bytes;
    }
    // The file may have grown since fstat.
    if (bytes.size() + static_cast<std::size_t>(got) > kLargestBitmapFile) {
      throw EInvalidGraphic();
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

// Decoded and converted once; every copy of the picture shares the result.
std::shared_ptr<const BitmapData> Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kLargestBitmapFile || !CheckBitmapHeader(bytes) || !HoldsAllPixels(bytes)) {
    throw EInvalidGraphic();
  }
  // Qt's reader refuses pictures above its allocation limit (128 MiB at 32 bits a pixel),
  // so a 1-bit file cannot ask for gigabytes once decoded.
  QImage decoded;
  if (!decoded.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP")) {
    throw EInvalidGraphic();
  }
  const QImage image = ToPaintFormat(decoded);
  if (image.isNull()) {
    throw EInvalidGraphic();
  }
  return std::make_shared<const BitmapData>(image);
}

}  // namespace

void TPicture::LoadFromFile(const std::string& fileName) {
  LoadFromBytes(ReadWholeFile(fileName));
}

void TPicture::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  // Decoded before anything changes, so a failure leaves the picture as it was.
  data_ = bytes.empty() ? nullptr : Decode(bytes);
  Changed();
}

void TPicture::Assign(const TPicture& source) {
  data_ = source.data_;
  Changed();
}

int TPicture::Width() const {
  return data_ == nullptr ? 0 : data_->Image().width();
}

int TPicture::Height() const {
  return data_ == nullptr ? 0 : data_->Image().height();
}

void TPicture::Changed() {
  if (OnChange) {
    OnChange();
  }
}

}  // namespace vcl
