// The phone's own keyboard for the game's text fields. A phone opens it only for an input element
// focused while a touch is handled, so the game tells where its field in use lies, an invisible
// element is laid over it, and a touch that ends there focuses it. What the player types into it
// goes to the game, which keeps the field's rules; the element itself stays empty, except for what
// an input method is still composing.
'use strict';

(function () {
  const input = document.createElement('input');
  input.id = 'keyboard';
  input.type = 'text';
  input.hidden = true;
  input.tabIndex = -1;
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('autocorrect', 'off');
  input.setAttribute('autocapitalize', 'off');
  input.setAttribute('enterkeyhint', 'done');
  input.setAttribute('aria-label', 'Name');
  document.body.appendChild(input);

  let field = null;
  // The first half of a letter beyond the first 65,536, which some keyboards and drivers type
  // apart from its second: alone, it would reach the game as another letter altogether.
  let firstHalf = '';

  function isFirstHalf(code) {
    return code >= 0xd800 && code <= 0xdbff;
  }

  function isSecondHalf(code) {
    return code >= 0xdc00 && code <= 0xdfff;
  }

  // The letters with every half that has no partner left out.
  function wholeLetters(letters) {
    let whole = '';
    for (let at = 0; at < letters.length; at++) {
      const code = letters.charCodeAt(at);
      if (isFirstHalf(code) && isSecondHalf(letters.charCodeAt(at + 1))) {
        whole += letters.substr(at++, 2);
      } else if (!isFirstHalf(code) && !isSecondHalf(code)) {
        whole += letters[at];
      }
    }
    return whole;
  }

  function type(letters) {
    if (!letters) return;
    letters = firstHalf + letters;
    firstHalf = isFirstHalf(letters.charCodeAt(letters.length - 1)) ? letters.slice(-1) : '';
    letters = wholeLetters(firstHalf ? letters.slice(0, -1) : letters);
    if (letters) Module.ccall('quillop_keyboard_type', null, ['string'], [letters]);
  }

  function compose(letters) {
    Module.ccall('quillop_keyboard_compose', null, ['string'], [letters]);
  }

  // Whether the game's fields know the key, which then is theirs and no longer the browser's.
  function press(key, isRepeat) {
    return Module.ccall('quillop_keyboard_press', 'number', ['string', 'number'],
                        [key, isRepeat ? 1 : 0]) !== 0;
  }

  function focusAt(x, y) {
    if (!field || document.activeElement === input) return;
    if (x < field.x || x > field.x + field.width || y < field.y || y > field.y + field.height) {
      return;
    }
    input.focus({preventScroll: true});
  }

  // A touch's end lets the page open the keyboard; a mouse's lets a laptop's keys in as well.
  window.addEventListener('touchend', function (event) {
    const touch = event.changedTouches[0];
    if (touch) focusAt(touch.clientX, touch.clientY);
  }, true);
  window.addEventListener('pointerup', function (event) {
    focusAt(event.clientX, event.clientY);
  }, true);

  // SDL listens to the window's keys and would take these a second time.
  for (const kind of ['keydown', 'keypress', 'keyup']) {
    input.addEventListener(kind, function (event) {
      event.stopPropagation();
    });
  }

  input.addEventListener('keydown', function (event) {
    if (event.isComposing || event.keyCode === 229) return;
    if (press(event.key, event.repeat)) event.preventDefault();
  });

  input.addEventListener('beforeinput', function (event) {
    switch (event.inputType) {
      case 'insertText':
      case 'insertReplacementText':
      case 'insertFromPaste':
      case 'insertFromDrop':
        event.preventDefault();
        type(event.data !== null ? event.data
                                 : event.dataTransfer && event.dataTransfer.getData('text/plain'));
        return;
      case 'insertLineBreak':
      case 'insertParagraph':
        event.preventDefault();
        press('Enter', false);
        return;
      case 'deleteContentBackward':
        if (event.isComposing) return;
        event.preventDefault();
        press('Backspace', false);
        return;
    }
  });

  // Only committed text goes into the field, as on the desktop.
  input.addEventListener('compositionupdate', function (event) {
    compose(event.data);
  });
  input.addEventListener('compositionend', function (event) {
    compose('');
    type(event.data);
    input.value = '';
  });

  Module.page.keyboard = {
    // In the page's units, which are the canvas's.
    use: function (x, y, width, height) {
      field = {x: x, y: y, width: width, height: height};
      input.style.left = x + 'px';
      input.style.top = y + 'px';
      input.style.width = width + 'px';
      input.style.height = height + 'px';
      input.hidden = false;
      // A field that a touch has just brought up, while that touch still lets the page open the
      // keyboard, needs no second one.
      if (navigator.userActivation && navigator.userActivation.isActive) {
        input.focus({preventScroll: true});
      }
    },
    // The field is confirmed or left, so the phone's keyboard closes.
    release: function () {
      field = null;
      firstHalf = '';
      input.blur();
      input.value = '';
      input.hidden = true;
    },
  };
})();
