// The ads and media-gallery calls that the backend's statistics,
// ads and media operations make, until those modules are built.
#include "plr/PlrBackend.h"
#include "xpl/Xpl.h"
