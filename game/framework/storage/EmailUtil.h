// Opens a mail composer link in the system's mail handler.
#pragma once

#include <functional>
#include <string>

class EmailUtil {
 public:
  static void Send(const std::string& toEmail, const std::string& subject, const std::string& body);
  // The escaped "mailto:" address that Send opens.
  static std::string BuildUrl(const std::string& toEmail, const std::string& subject, const std::string& body);
  // How an address is opened (the system handler by default; tests replace it).
  static inline std::function<void(const std::string&)> opener;
};
