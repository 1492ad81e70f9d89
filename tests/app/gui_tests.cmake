# Tests of the desktop program's windows (Qt Test, offscreen).
