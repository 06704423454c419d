#pragma once
// A file descriptor owned by one scope: closed when the scope ends, however it ends, or
// when another is put in its place. -1 holds nothing. It opens and reads nothing itself.

#include <unistd.h>

namespace vcl {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }

 private:
  void Close() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  int fd_;
};

}  // namespace vcl
