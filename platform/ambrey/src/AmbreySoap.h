#pragma once
// SOAP 1.2 envelopes with a WS-Security UsernameToken (password digest), and reading answers.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <tinyxml2.h>

#include "AmbreyHttp.h"

namespace ambrey {

namespace ns {
constexpr const char *kDevice = "http://www.onvif.org/ver10/device/wsdl";
constexpr const char *kMedia = "http://www.onvif.org/ver10/media/wsdl";
constexpr const char *kPtz = "http://www.onvif.org/ver20/ptz/wsdl";
constexpr const char *kEvents = "http://www.onvif.org/ver10/events/wsdl";
constexpr const char *kSchema = "http://www.onvif.org/ver10/schema";
} // namespace ns

struct Credentials
{
    std::string user;
    std::string password;
    // Device clock minus ours, seconds: Created follows the device's clock. Stream, pull and
    // caller threads stamp tokens while a clock change or a re-read moves it.
    std::atomic<int64_t> clockOffset{0};
};

// Base64 of SHA-1 over nonce, created and password.
std::string passwordDigest(const std::string &nonce, const std::string &created, const std::string &password);
std::string base64(const std::string &raw);
// Text safe inside an XML element or attribute.
std::string xmlEscape(const std::string &text);
// UTC time in the xs:dateTime form "YYYY-MM-DDThh:mm:ssZ".
std::string utcText(int64_t secondsSince1970);

// The whole envelope: the security header when credentials are given, extra header blocks, the body.
std::string envelope(const std::string &body, const Credentials *credentials, const std::string &extraHeader = {});

struct SoapAnswer
{
    int32_t error = 0;         // 0, or an AMBREY_ERR_ value
    std::string faultText;     // the fault's subcode and reason, when the device sent one
    bool tokenRefused = false; // the device refused the WS-Security token (not the HTTP login)
    std::unique_ptr<tinyxml2::XMLDocument> document;
    const tinyxml2::XMLElement *body = nullptr; // first element inside the SOAP body
};

// A SOAP call: `credentials` go into the WS-Security header; `httpLogin` answers an HTTP Digest
// challenge (usually the same credentials; the clock is asked without a token but may need it).
SoapAnswer soapCall(const Url &url, const std::string &body, const Credentials *credentials, const HttpLimits &limits,
                    const std::string &extraHeader = {}, const Credentials *httpLogin = nullptr);
// Reads an HTTP answer as a SOAP answer: its body, or the error a fault or status means.
SoapAnswer readSoapAnswer(const HttpAnswer &http);

// Elements by local name, ignoring prefixes.
const char *localName(const tinyxml2::XMLElement *element);
const tinyxml2::XMLElement *child(const tinyxml2::XMLElement *parent, const char *name);
const tinyxml2::XMLElement *nextSibling(const tinyxml2::XMLElement *element, const char *name);
const tinyxml2::XMLElement *descendant(const tinyxml2::XMLElement *root, const char *name);
std::string textOf(const tinyxml2::XMLElement *element);
// The text of a chain of children, e.g. path(e, {"Capabilities", "Media", "XAddr"}).
std::string textAt(const tinyxml2::XMLElement *root, std::initializer_list<const char *> names);
// The value of an attribute by local name.
std::string attributeOf(const tinyxml2::XMLElement *element, const char *name);

} // namespace ambrey
