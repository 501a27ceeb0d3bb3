#include "AmbreySoap.h"

#include <cstring>
#include <ctime>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "Ambrey.h"

namespace ambrey {

using tinyxml2::XMLElement;

std::string base64(const std::string &raw)
{
    std::string out(4 * ((raw.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(&out[0]),
                                  reinterpret_cast<const unsigned char *>(raw.data()), int(raw.size()));
    out.resize(std::size_t(n));
    return out;
}

std::string passwordDigest(const std::string &nonce, const std::string &created, const std::string &password)
{
    const std::string joined = nonce + created + password;
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char *>(joined.data()), joined.size(), digest);
    return base64(std::string(reinterpret_cast<const char *>(digest), sizeof digest));
}

std::string xmlEscape(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

std::string utcText(int64_t secondsSince1970)
{
    const time_t t = time_t(secondsSince1970);
    tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string envelope(const std::string &body, const Credentials *credentials, const std::string &extraHeader)
{
    std::string header;
    if (credentials) {
        unsigned char nonce[16];
        RAND_bytes(nonce, sizeof nonce);
        const std::string rawNonce(reinterpret_cast<const char *>(nonce), sizeof nonce);
        const std::string created = utcText(int64_t(time(nullptr)) + credentials->clockOffset.load());
        header = "<wsse:Security s:mustUnderstand=\"1\" "
                 "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
                 "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">"
                 "<wsse:UsernameToken><wsse:Username>"
                 + xmlEscape(credentials->user)
                 + "</wsse:Username>"
                   "<wsse:Password Type=\"http://docs.oasis-open.org/wss/2004/01/"
                   "oasis-200401-wss-username-token-profile-1.0#PasswordDigest\">"
                 + passwordDigest(rawNonce, created, credentials->password)
                 + "</wsse:Password>"
                   "<wsse:Nonce EncodingType=\"http://docs.oasis-open.org/wss/2004/01/"
                   "oasis-200401-wss-soap-message-security-1.0#Base64Binary\">"
                 + base64(rawNonce)
                 + "</wsse:Nonce>"
                   "<wsu:Created>"
                 + created + "</wsu:Created></wsse:UsernameToken></wsse:Security>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\" "
           "xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\" "
           "xmlns:tptz=\"http://www.onvif.org/ver20/ptz/wsdl\" "
           "xmlns:tev=\"http://www.onvif.org/ver10/events/wsdl\" "
           "xmlns:wsa=\"http://www.w3.org/2005/08/addressing\" "
           "xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\" "
           "xmlns:tt=\"http://www.onvif.org/ver10/schema\">"
           "<s:Header>"
           + header + extraHeader + "</s:Header><s:Body>" + body + "</s:Body></s:Envelope>";
}

SoapAnswer soapCall(const Url &url, const std::string &body, const Credentials *credentials, const HttpLimits &limits,
                    const std::string &extraHeader, const Credentials *httpLogin)
{
    HttpLogin login;
    if (httpLogin) {
        login.user = httpLogin->user;
        login.password = httpLogin->password;
    }
    return readSoapAnswer(httpPost(url, envelope(body, credentials, extraHeader), "application/soap+xml; charset=utf-8",
                                   limits, httpLogin ? &login : nullptr));
}

SoapAnswer readSoapAnswer(const HttpAnswer &http)
{
    SoapAnswer answer;
    if (http.error) {
        answer.error = http.error;
        return answer;
    }
    answer.document = std::make_unique<tinyxml2::XMLDocument>();
    const bool parsed = answer.document->Parse(http.body.data(), http.body.size()) == tinyxml2::XML_SUCCESS;
    const XMLElement *root = parsed ? answer.document->RootElement() : nullptr;
    const XMLElement *soapBody = root ? child(root, "Body") : nullptr;
    const XMLElement *first = soapBody ? soapBody->FirstChildElement() : nullptr;
    if (first && std::strcmp(localName(first), "Fault") == 0) {
        const std::string code = textAt(first, {"Code", "Subcode", "Value"}) + " "
                                 + textAt(first, {"Code", "Subcode", "Subcode", "Value"});
        answer.faultText = code + " " + textAt(first, {"Reason", "Text"});
        answer.tokenRefused = code.find("NotAuthorized") != std::string::npos
                              || code.find("FailedAuthentication") != std::string::npos;
        if (http.status == 401 || answer.tokenRefused)
            answer.error = AMBREY_ERR_WRONG_PASSWORD;
        else if (code.find("ActionNotSupported") != std::string::npos || code.find("NoSuch") != std::string::npos)
            answer.error = AMBREY_ERR_NOT_SUPPORTED;
        else if (code.find("OperationProhibited") != std::string::npos)
            answer.error = AMBREY_ERR_NO_RIGHT;
        else
            answer.error = AMBREY_ERR_PROTOCOL;
        return answer;
    }
    if (http.status == 401) {
        answer.error = AMBREY_ERR_WRONG_PASSWORD;
        return answer;
    }
    if (!first || http.status < 200 || http.status >= 300) {
        answer.error = AMBREY_ERR_PROTOCOL;
        return answer;
    }
    answer.body = first;
    return answer;
}

const char *localName(const XMLElement *element)
{
    const char *name = element->Name();
    const char *colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

const XMLElement *child(const XMLElement *parent, const char *name)
{
    if (!parent)
        return nullptr;
    for (const XMLElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement())
        if (std::strcmp(localName(e), name) == 0)
            return e;
    return nullptr;
}

const XMLElement *nextSibling(const XMLElement *element, const char *name)
{
    for (const XMLElement *e = element ? element->NextSiblingElement() : nullptr; e; e = e->NextSiblingElement())
        if (std::strcmp(localName(e), name) == 0)
            return e;
    return nullptr;
}

const XMLElement *descendant(const XMLElement *root, const char *name)
{
    if (!root)
        return nullptr;
    for (const XMLElement *e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(localName(e), name) == 0)
            return e;
        if (const XMLElement *found = descendant(e, name))
            return found;
    }
    return nullptr;
}

std::string textOf(const XMLElement *element)
{
    const char *text = element ? element->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}

std::string textAt(const XMLElement *root, std::initializer_list<const char *> names)
{
    const XMLElement *e = root;
    for (const char *name : names)
        e = child(e, name);
    return textOf(e);
}

std::string attributeOf(const XMLElement *element, const char *name)
{
    if (!element)
        return {};
    for (const tinyxml2::XMLAttribute *a = element->FirstAttribute(); a; a = a->Next()) {
        const char *n = a->Name();
        const char *colon = std::strchr(n, ':');
        if (std::strcmp(colon ? colon + 1 : n, name) == 0)
            return a->Value();
    }
    return {};
}

} // namespace ambrey
