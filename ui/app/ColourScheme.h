#pragma once

// A dark palette on request, for desktops whose theme Qt does not read:
// FLUVANE_COLOUR_SCHEME=dark in the environment gives the window a dark
// palette; any other value, or none, leaves the desktop's palette alone.
void ApplyColourSchemeFromEnvironment();
