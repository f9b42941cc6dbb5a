/* FreeType's own options for the browser, as its build writes them, less what the game never
 * asks of it: it draws without hinting, from fonts that are neither variable nor Mac resource
 * files, and opens no compressed bitmap fonts. */
#ifndef WEB_FTOPTION_H_
#define WEB_FTOPTION_H_

#include <freetype/config/ftoption.h>

#undef TT_CONFIG_OPTION_BYTECODE_INTERPRETER
#undef TT_USE_BYTECODE_INTERPRETER
#undef TT_CONFIG_OPTION_SUBPIXEL_HINTING
#undef TT_SUPPORT_SUBPIXEL_HINTING_INFINALITY
#undef TT_SUPPORT_SUBPIXEL_HINTING_MINIMAL
#undef TT_CONFIG_OPTION_GX_VAR_SUPPORT
#undef TT_CONFIG_OPTION_BDF
#undef FT_CONFIG_OPTION_MAC_FONTS
#undef FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK
#undef FT_CONFIG_OPTION_USE_LZW

#endif
