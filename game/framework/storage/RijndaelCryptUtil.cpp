/*
 * Encrypts and decrypts byte blocks with AES through OpenSSL, and wraps the results in Base64 for
 * text. The overloads narrow down to one routine: text becomes bytes, a text key becomes key
 * bytes, and Run does the cipher work. Run binds the library before it touches any cipher
 * function, and reports every failure by a log line and an empty result. The Base64 half is
 * independent of the library.
 */
#include "game/framework/storage/RijndaelCryptUtil.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/SharedLibrary.h"
#include "game/framework/log/Log.h"

namespace {

// The cipher library is opened on the first use (few runs need it); the browser build links it in.
// These pointers hide the library's functions of the same names in this file.
decltype(&::EVP_aes_128_ecb) EVP_aes_128_ecb = nullptr;
decltype(&::EVP_aes_192_ecb) EVP_aes_192_ecb = nullptr;
decltype(&::EVP_aes_256_ecb) EVP_aes_256_ecb = nullptr;
decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new = nullptr;
decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free = nullptr;
decltype(&::EVP_CipherInit_ex) EVP_CipherInit_ex = nullptr;
decltype(&::EVP_CIPHER_CTX_set_padding) EVP_CIPHER_CTX_set_padding = nullptr;
decltype(&::EVP_CipherUpdate) EVP_CipherUpdate = nullptr;
decltype(&::EVP_CipherFinal_ex) EVP_CipherFinal_ex = nullptr;

// The static initializer runs once, even with several threads, and its answer is kept, so a failed
// load is not tried again later in the same run.
bool LoadCipherLibrary() {
#ifdef __EMSCRIPTEN__
  static const bool loaded = [] {
    EVP_aes_128_ecb = &::EVP_aes_128_ecb, EVP_aes_192_ecb = &::EVP_aes_192_ecb, EVP_aes_256_ecb = &::EVP_aes_256_ecb;
    EVP_CIPHER_CTX_new = &::EVP_CIPHER_CTX_new, EVP_CIPHER_CTX_free = &::EVP_CIPHER_CTX_free;
    EVP_CipherInit_ex = &::EVP_CipherInit_ex, EVP_CIPHER_CTX_set_padding = &::EVP_CIPHER_CTX_set_padding;
    EVP_CipherUpdate = &::EVP_CipherUpdate, EVP_CipherFinal_ex = &::EVP_CipherFinal_ex;
    return true;
  }();
#else
  static const bool loaded = [] {
    using zn::BindSymbol;
    void* lib = zn::OpenSharedLibrary({"libcrypto.so.3", "libcrypto.so"});
    // One missing symbol makes the whole load fail, so after a true result every pointer is set
    // and can be called without a check.
    return lib && BindSymbol(lib, "EVP_aes_128_ecb", EVP_aes_128_ecb) &&
           BindSymbol(lib, "EVP_aes_192_ecb", EVP_aes_192_ecb) && BindSymbol(lib, "EVP_aes_256_ecb", EVP_aes_256_ecb) &&
           BindSymbol(lib, "EVP_CIPHER_CTX_new", EVP_CIPHER_CTX_new) &&
           BindSymbol(lib, "EVP_CIPHER_CTX_free", EVP_CIPHER_CTX_free) &&
           BindSymbol(lib, "EVP_CipherInit_ex", EVP_CipherInit_ex) &&
           BindSymbol(lib, "EVP_CIPHER_CTX_set_padding", EVP_CIPHER_CTX_set_padding) &&
           BindSymbol(lib, "EVP_CipherUpdate", EVP_CipherUpdate) && BindSymbol(lib, "EVP_CipherFinal_ex", EVP_CipherFinal_ex);
  }();
#endif
  return loaded;
}

// The cipher for a key of 16, 24 or 32 bytes; null for any other length.
const EVP_CIPHER* CipherFor(size_t keyBytes) {
  // Calls through the bound pointers, so LoadCipherLibrary must have returned true first.
  switch (keyBytes) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
  }
}

// An empty text selects the default key. The characters are used as they are, so the length in
// bytes, not in letters, has to be 16, 24 or 32.
RijndaelCryptUtil::Bytes KeyBytes(const std::string& keyText) {
  const std::string& k = keyText.empty() ? RijndaelCryptUtil::M_KEY : keyText;
  return {k.begin(), k.end()};
}

void Fail(const char* what) { Log::E("RijndaelCryptUtil", what); }

// ECB with PKCS7 padding, as stored texts have always been written, so they stay readable.
RijndaelCryptUtil::Bytes Run(const RijndaelCryptUtil::Bytes& in, const RijndaelCryptUtil::Bytes& key, bool encrypt) {
  if (!LoadCipherLibrary()) {
    Fail("the cipher library is not available");
    return {};
  }
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher) {
    Fail("the key must be 16, 24 or 32 bytes");
    return {};
  }
  // Padding always adds at least one byte, so valid encrypted data is never empty and always fills
  // whole 16-byte blocks. Input for encryption may have any length.
  if (!encrypt && (in.empty() || in.size() % 16 != 0)) {
    Fail("the data is not a whole number of blocks");
    return {};
  }
  // Frees the context on every return below. The deleter is a copy of the pointer's present value,
  // so this has to come after the library is loaded.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Room for one extra block: padding adds 1 to 16 bytes, so 20 bytes grow to 32, and 16 bytes
  // also grow to 32.
  RijndaelCryptUtil::Bytes out(in.size() + 16);
  int n = 0, tail = 0;
  // Each step runs only if the one before succeeded, beginning with the context itself. The null
  // initialization vector is right for ECB, which uses none.
  bool ok = ctx && EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) == 1 &&
            EVP_CIPHER_CTX_set_padding(ctx.get(), 1) == 1 &&
            EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), int(in.size())) == 1;
  // The last block is written behind the n bytes already there. Encrypting 20 bytes gives n = 16
  // and tail = 16; decrypting those 32 gives n = 16 and tail = 4, since the final block is held
  // back until its padding is checked.
  if (ok && EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
    Fail(encrypt ? "encryption failed" : "padding is invalid (wrong key or damaged data)");
    return {};
  }
  if (!ok) {
    Fail(encrypt ? "encryption failed" : "decryption failed");
    return {};
  }
  out.resize(size_t(n + tail));
  return out;
}

}  // namespace

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Encrypt(const Bytes& pByte, const Bytes& pKey) { return Run(pByte, pKey, true); }

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Decrypt(const Bytes& pByte, const Bytes& pKey) { return Run(pByte, pKey, false); }

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Encrypt(const Bytes& pByte, const std::string& pKey) {
  return Encrypt(pByte, KeyBytes(pKey));
}

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Decrypt(const Bytes& pByte, const std::string& pKey) {
  return Decrypt(pByte, KeyBytes(pKey));
}

std::string RijndaelCryptUtil::Encrypt(const std::string& pString, const std::string& pKey) {
  Bytes enc = Encrypt(Bytes(pString.begin(), pString.end()), pKey);
  // Even an empty text encrypts to one full block, so empty bytes here can only mean failure.
  return enc.empty() ? std::string() : Base64::Encode(enc);
}

std::string RijndaelCryptUtil::Decrypt(const std::string& pString, const std::string& pKey) {
  Bytes raw;
  if (!Base64::Decode(pString, raw)) {
    Fail("the text is not Base64");
    return {};
  }
  Bytes plain = Decrypt(raw, pKey);
  // The text is empty after a failure, and also when an empty text was encrypted; only the log
  // tells them apart.
  return std::string(plain.begin(), plain.end());
}

namespace Base64 {
namespace {
// The position of a character is its 6-bit value. Value computes the reverse by ranges, so the two
// must be changed together.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  // Four characters for every group of three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Packs up to three bytes into 24 bits and cuts them into four 6-bit indexes. The single byte
    // 0x4D becomes 0x4D0000, with indexes 19 and 16, so the output is "TQ==".
    uint32_t n = uint32_t(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back(i + 2 < bytes.size() ? kAlphabet[n & 63] : '=');
  }
  return out;
}

// Blanks and line breaks are ignored, and an empty text decodes to no bytes. After a false result
// out may hold the groups decoded so far, so it must not be used.
bool Decode(const std::string& text, std::vector<uint8_t>& out) {
  out.clear();
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') s.push_back(c);
  if (s.size() % 4 != 0) return false;
  for (size_t i = 0; i < s.size(); i += 4) {
    int v[4];
    int pads = 0;
    for (int j = 0; j < 4; ++j) {
      char c = s[i + j];
      if (c == '=') {
        // Padding may fill only the last two places of the final group.
        if (i + 4 != s.size() || j < 2) return false;
        v[j] = 0;
        ++pads;
      } else {
        // Once a '=' was seen, no data character may follow, which refuses a group such as "TQ=A".
        if (pads) return false;
        v[j] = Value(c);
        if (v[j] < 0) return false;
      }
    }
    uint32_t n = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
    out.push_back(uint8_t(n >> 16));
    // Each '=' stands for one byte fewer: "TQ==" has two, so only 0x4D is written.
    if (pads < 2) out.push_back(uint8_t(n >> 8));
    if (pads < 1) out.push_back(uint8_t(n));
  }
  return true;
}
}  // namespace Base64
