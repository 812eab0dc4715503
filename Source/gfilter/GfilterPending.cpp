// Until the colour filters land there is nothing to load.
#include "gfilter/Gfilter.h"

__attribute__((weak)) void gfilterOnActivityDisplayed(const std::string&) {}
