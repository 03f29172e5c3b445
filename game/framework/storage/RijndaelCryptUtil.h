// Symmetric encryption of texts and bytes: AES (128-bit blocks), ECB mode, PKCS7 padding.
// The key is the UTF-8 bytes of a key text (16, 24 or 32 bytes); an empty key text means M_KEY.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RijndaelCryptUtil {
 public:
  using Bytes = std::vector<uint8_t>;
  // The default key: 32 ASCII characters, configured by the application's settings (never built in).
  static inline std::string M_KEY;

  static Bytes Encrypt(const Bytes& pByte, const std::string& pKey);
  static Bytes Encrypt(const Bytes& pByte, const Bytes& pKey);
  static Bytes Decrypt(const Bytes& pByte, const std::string& pKey);
  static Bytes Decrypt(const Bytes& pByte, const Bytes& pKey);
  // Texts travel as Base64 of the encrypted UTF-8 bytes.
  static std::string Encrypt(const std::string& pString, const std::string& pKey);
  static std::string Decrypt(const std::string& pString, const std::string& pKey);
  // Failures (bad key length, damaged data or padding) log an error and give an empty result.
};

namespace Base64 {
std::string Encode(const std::vector<uint8_t>& bytes);
// False on malformed text.
bool Decode(const std::string& text, std::vector<uint8_t>& out);
}  // namespace Base64
