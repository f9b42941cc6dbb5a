/*
 * Passes links, mails and photos from the game to the page's script, which does the sharing. What
 * C++ prepares here is the data: an attachment read from the documents folder, or a frame turned
 * into a JPEG.
 */
#include "web/services/page_services.hpp"

#include <emscripten.h>
#include <fmt/chrono.h>

namespace web {
namespace {

// The page copies the bytes, so they need not outlive the call.
EM_JS(void, sharePhoto, (const char* bytes, std::size_t size, const char* name),
      { Module.page.sharing.photo(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name)); });
EM_JS(void, shareMail,
      (const char* subject, const char* body, const char* bytes, std::size_t size,
       const char* name),
      {
          Module.page.sharing.mail(UTF8ToString(subject), UTF8ToString(body),
                                   bytes ? HEAPU8.slice(bytes, bytes + size) : null,
                                   UTF8ToString(name));
      });
EM_JS(bool, openLink, (const char* url), { return Module.page.sharing.open(UTF8ToString(url)); });

}  // namespace

void PageServices::openUrl(std::string_view url) {
    if (url.empty()) return;
    // The view need not end in a zero byte, which UTF8ToString looks for, hence the copy into a
    // string.
    if (!openLink(std::string(url).c_str())) log_.error("A link in the settings is no address");
}

bool PageServices::composeMail(const engine::Mail& mail) {
    // A mail without an attachment reads no file and logs nothing.
    const auto attachment = mail.attachment.empty()
                                ? std::nullopt
                                : files_.read(engine::Folder::documents, mail.attachment);
    if (!mail.attachment.empty() && !attachment) {
        log_.error(fmt::format("The mail goes without {}, which cannot be read", mail.attachment));
    }
    // Null bytes tell the page that there is no attachment, even though the name of one that could
    // not be read is still passed.
    shareMail(mail.subject.c_str(), mail.body.c_str(), attachment ? attachment->data() : nullptr,
              attachment ? attachment->size() : 0, mail.attachment.c_str());
    return true;
}

bool PageServices::saveToAlbum(const engine::Frame& picture) {
    const auto jpeg = photograph(picture);
    // Without a JPEG the page is not called, so false means that no share sheet or download was
    // started.
    if (!jpeg) return false;
    // Named as the desktop's album names its photos.
    const auto name = fmt::format("Quillop {:%Y-%m-%d %H.%M.%S}.jpg", fmt::localtime(clock_.now()));
    sharePhoto(jpeg->data(), jpeg->size(), name.c_str());
    return true;
}

}  // namespace web
