#pragma once
// Whole files read into memory in one go.
#include <filesystem>
#include <fstream>
#include <string>

namespace frontend {

// The file's bytes; empty when it cannot be read (or is empty).
inline std::string readFile(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) return {};
  std::string data(size, '\0');
  if (!in.read(data.data(), static_cast<std::streamsize>(size))) return {};
  return data;
}

}  // namespace frontend
