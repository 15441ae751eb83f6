// Turning arbitrary bytes into valid UTF-8; declared with the URL API.
#pragma once

#include "url/url.h"
