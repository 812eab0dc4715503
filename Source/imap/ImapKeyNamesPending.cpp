// Until the native input layer provides the layout's key text, layout keys show nothing.
#include "imap/ImapKeyNames.h"

__attribute__((weak)) std::string uiGetKeyText(int) { return {}; }
__attribute__((weak)) int uiGetScanCode(int) { return 0; }
