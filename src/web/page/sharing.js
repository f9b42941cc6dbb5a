// Photos, mail and links, handed to the phone's own ways of keeping and sending them. Whatever
// the game gives is used as a value or escaped into an address, never read as script or markup.
'use strict';

(function () {
  function fileOf(bytes, name) {
    return new File([bytes], name, {type: /\.png$/i.test(name) ? 'image/png' : 'image/jpeg'});
  }

  // The player closing the sheet is an answer too; any other refusal takes the other way.
  function share(data, otherwise) {
    if (!navigator.canShare || !navigator.canShare(data)) return otherwise();
    navigator.share(data).catch(function (error) {
      if (error.name !== 'AbortError') otherwise();
    });
  }

  function follow(href, name) {
    const link = document.createElement('a');
    link.href = href;
    if (name) link.download = name;
    link.rel = 'noopener';
    document.body.appendChild(link);
    link.click();
    link.remove();
  }

  function download(file) {
    const address = URL.createObjectURL(file);
    follow(address, file.name);
    // The download reads it after the click has returned.
    setTimeout(function () {
      URL.revokeObjectURL(address);
    }, 60000);
  }

  function mailLink(subject, body) {
    follow('mailto:?subject=' + encodeURIComponent(subject) + '&body=' +
           encodeURIComponent(body));
  }

  Module.page.sharing = {
    photo: function (bytes, name) {
      const file = fileOf(bytes, name);
      share({files: [file]}, function () {
        download(file);
      });
    },
    // A mail link cannot carry the picture, so the share sheet is tried first.
    mail: function (subject, body, bytes, name) {
      const data = {title: subject, text: body};
      if (bytes) data.files = [fileOf(bytes, name)];
      share(data, function () {
        mailLink(subject, body);
      });
    },
    // False for what is no web or mail address.
    open: function (text) {
      let address;
      try {
        address = new URL(text);
      } catch (error) {
        return false;
      }
      if (!['http:', 'https:', 'mailto:'].includes(address.protocol)) return false;
      window.open(address.href, '_blank', 'noopener');
      return true;
    },
  };
})();
