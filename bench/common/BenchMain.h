#pragma once

// The main() of a benchmark that draws or measures documents: they lay text out with the real
// fonts, so the benchmarks run inside a GUI application (offscreen unless told otherwise),
// never with a window.
int runBenchmarksWithFonts(int argc, char** argv);
