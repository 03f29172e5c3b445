/*
 * Turns an address, a subject and a body into one mailto link and opens it. Send takes the link
 * from BuildUrl, which escapes each part on its own, and passes it to the replaceable opener if
 * one is set; otherwise SDL opens it and a failure is only logged.
 */
#include "game/framework/storage/EmailUtil.h"

#include <SDL.h>

#include "game/framework/log/Log.h"

namespace {
// Escapes what may not appear in an address; keeps the characters that are legal there as they are.
std::string Escape(const std::string& s, bool inQuery) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    // '&', '?', '#' and '%' are never plain, and in the query neither are '+' and '=', so the
    // subject "a&b" becomes "a%26b" and cannot begin a new parameter.
    bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                 std::string_view("-._~!$'()*,;:@/").find(char(c)) != std::string_view::npos ||
                 (!inQuery && (c == '+' || c == '='));
    if (plain) {
      out.push_back(char(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}
}  // namespace

std::string EmailUtil::BuildUrl(const std::string& toEmail, const std::string& subject, const std::string& body) {
  return "mailto:" + Escape(toEmail, false) + "?subject=" + Escape(subject, true) + "&body=" + Escape(body, true);
}

void EmailUtil::Send(const std::string& toEmail, const std::string& subject, const std::string& body) {
  std::string url = BuildUrl(toEmail, subject, body);
  if (opener) {
    opener(url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::W("EmailUtil", std::string("cannot open the mail handler: ") + SDL_GetError());
}
