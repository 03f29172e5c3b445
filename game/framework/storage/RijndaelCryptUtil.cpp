#include "game/framework/storage/RijndaelCryptUtil.h"

#include <algorithm>
#include <array>

#include "game/framework/log/Log.h"

namespace {

using Block = std::array<uint8_t, 16>;

uint8_t XTime(uint8_t x) { return uint8_t((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }
uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return r;
}

// The substitution boxes, derived from the field inverse and the affine map once at start-up.
struct Boxes {
  uint8_t sbox[256], inv[256];
  Boxes() {
    uint8_t p = 1, q = 1;
    do {
      p = uint8_t(p ^ (p << 1) ^ ((p & 0x80) ? 0x1b : 0));  // p *= 3
      q ^= uint8_t(q << 1);                                   // q /= 3
      q ^= uint8_t(q << 2);
      q ^= uint8_t(q << 4);
      if (q & 0x80) q ^= 0x09;
      auto rot = [](uint8_t x, int s) { return uint8_t((x << s) | (x >> (8 - s))); };
      uint8_t s = uint8_t(q ^ rot(q, 1) ^ rot(q, 2) ^ rot(q, 3) ^ rot(q, 4) ^ 0x63);
      sbox[p] = s;
    } while (p != 1);
    sbox[0] = 0x63;
    for (int i = 0; i < 256; ++i) inv[sbox[i]] = uint8_t(i);
  }
};
const Boxes& B() {
  static const Boxes b;
  return b;
}

class Aes {
 public:
  bool Init(const std::vector<uint8_t>& key) {
    size_t nk = key.size() / 4;
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) return false;
    rounds_ = int(nk) + 6;
    size_t words = 4 * size_t(rounds_ + 1);
    w_.assign(words * 4, 0);
    std::copy(key.begin(), key.end(), w_.begin());
    uint8_t rcon = 1;
    for (size_t i = nk; i < words; ++i) {
      uint8_t t[4] = {w_[4 * i - 4], w_[4 * i - 3], w_[4 * i - 2], w_[4 * i - 1]};
      if (i % nk == 0) {
        uint8_t first = t[0];
        t[0] = uint8_t(B().sbox[t[1]] ^ rcon);
        t[1] = B().sbox[t[2]];
        t[2] = B().sbox[t[3]];
        t[3] = B().sbox[first];
        rcon = XTime(rcon);
      } else if (nk > 6 && i % nk == 4) {
        for (auto& x : t) x = B().sbox[x];
      }
      for (int j = 0; j < 4; ++j) w_[4 * i + j] = uint8_t(w_[4 * (i - nk) + j] ^ t[j]);
    }
    return true;
  }

  void EncryptBlock(Block& s) const {
    AddRoundKey(s, 0);
    for (int r = 1; r <= rounds_; ++r) {
      for (auto& x : s) x = B().sbox[x];
      ShiftRows(s, false);
      if (r != rounds_) MixColumns(s, false);
      AddRoundKey(s, r);
    }
  }

  void DecryptBlock(Block& s) const {
    AddRoundKey(s, rounds_);
    for (int r = rounds_ - 1; r >= 0; --r) {
      ShiftRows(s, true);
      for (auto& x : s) x = B().inv[x];
      AddRoundKey(s, r);
      if (r != 0) MixColumns(s, true);
    }
  }

 private:
  void AddRoundKey(Block& s, int round) const {
    for (int i = 0; i < 16; ++i) s[i] ^= w_[size_t(round) * 16 + i];
  }
  static void ShiftRows(Block& s, bool inverse) {
    Block t = s;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) {
        int from = inverse ? (c - r + 4) % 4 : (c + r) % 4;
        s[c * 4 + r] = t[from * 4 + r];
      }
  }
  static void MixColumns(Block& s, bool inverse) {
    for (int c = 0; c < 4; ++c) {
      uint8_t* a = &s[c * 4];
      uint8_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
      if (!inverse) {
        a[0] = uint8_t(Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3);
        a[1] = uint8_t(a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3);
        a[2] = uint8_t(a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3));
        a[3] = uint8_t(Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2));
      } else {
        a[0] = uint8_t(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
        a[1] = uint8_t(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
        a[2] = uint8_t(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
        a[3] = uint8_t(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
      }
    }
  }
  int rounds_ = 0;
  std::vector<uint8_t> w_;
};

RijndaelCryptUtil::Bytes KeyBytes(const std::string& keyText) {
  const std::string& k = keyText.empty() ? RijndaelCryptUtil::M_KEY : keyText;
  return {k.begin(), k.end()};
}

void Fail(const char* what) { Log::E("RijndaelCryptUtil", what); }

}  // namespace

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Encrypt(const Bytes& pByte, const Bytes& pKey) {
  Aes aes;
  if (!aes.Init(pKey)) {
    Fail("the key must be 16, 24 or 32 bytes");
    return {};
  }
  size_t pad = 16 - pByte.size() % 16;
  Bytes out(pByte);
  out.insert(out.end(), pad, uint8_t(pad));
  for (size_t i = 0; i < out.size(); i += 16) {
    Block b;
    std::copy_n(out.begin() + long(i), 16, b.begin());
    aes.EncryptBlock(b);
    std::copy(b.begin(), b.end(), out.begin() + long(i));
  }
  return out;
}

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Decrypt(const Bytes& pByte, const Bytes& pKey) {
  Aes aes;
  if (!aes.Init(pKey)) {
    Fail("the key must be 16, 24 or 32 bytes");
    return {};
  }
  if (pByte.empty() || pByte.size() % 16 != 0) {
    Fail("the data is not a whole number of blocks");
    return {};
  }
  Bytes out(pByte);
  for (size_t i = 0; i < out.size(); i += 16) {
    Block b;
    std::copy_n(out.begin() + long(i), 16, b.begin());
    aes.DecryptBlock(b);
    std::copy(b.begin(), b.end(), out.begin() + long(i));
  }
  uint8_t pad = out.back();
  bool ok = pad >= 1 && pad <= 16;
  for (size_t i = 0; ok && i < pad; ++i) ok = out[out.size() - 1 - i] == pad;
  if (!ok) {
    Fail("padding is invalid (wrong key or damaged data)");
    return {};
  }
  out.resize(out.size() - pad);
  return out;
}

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Encrypt(const Bytes& pByte, const std::string& pKey) {
  return Encrypt(pByte, KeyBytes(pKey));
}

RijndaelCryptUtil::Bytes RijndaelCryptUtil::Decrypt(const Bytes& pByte, const std::string& pKey) {
  return Decrypt(pByte, KeyBytes(pKey));
}

std::string RijndaelCryptUtil::Encrypt(const std::string& pString, const std::string& pKey) {
  Bytes enc = Encrypt(Bytes(pString.begin(), pString.end()), pKey);
  return enc.empty() ? std::string() : Base64::Encode(enc);
}

std::string RijndaelCryptUtil::Decrypt(const std::string& pString, const std::string& pKey) {
  Bytes raw;
  if (!Base64::Decode(pString, raw)) {
    Fail("the text is not Base64");
    return {};
  }
  Bytes plain = Decrypt(raw, pKey);
  return std::string(plain.begin(), plain.end());
}

namespace Base64 {
namespace {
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
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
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
        if (i + 4 != s.size() || j < 2) return false;
        v[j] = 0;
        ++pads;
      } else {
        if (pads) return false;
        v[j] = Value(c);
        if (v[j] < 0) return false;
      }
    }
    uint32_t n = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
    out.push_back(uint8_t(n >> 16));
    if (pads < 2) out.push_back(uint8_t(n >> 8));
    if (pads < 1) out.push_back(uint8_t(n));
  }
  return true;
}
}  // namespace Base64
