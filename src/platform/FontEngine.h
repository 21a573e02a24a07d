#pragma once

// Chooses how Qt draws text, before the application object is made.
//
// Under Wine, Qt's Windows platform draws text through GDI, and the design font's small sizes come
// from the one-bit bitmaps in Wine's Tahoma (8 to 16 pixels), which that engine draws with strokes
// missing ("Chne" for "Ohne"). FreeType draws the same bitmaps and outlines whole, so under Wine
// the Windows platform is asked for its FreeType font engine. Real Windows draws Microsoft's
// Tahoma from hinted outlines and keeps its own engine; other systems use FreeType anyway. A
// platform that the user chose (QT_QPA_PLATFORM) is left as it is.
void chooseFontEngine();

// Whether this Windows program runs under Wine (ntdll exports wine_get_version); false elsewhere.
bool runsUnderWine();

// Whether text shown at a device pixel ratio other than 1 must ask for outlines without hinting.
// Where Qt's Windows platform draws with FreeType (under Wine), it hints every letter fully, and
// at 1.5 and 2 the gaps between letters come out uneven ("Lan gua ge"); unhinted, they are spaced
// as at a ratio of 1, scaled. Linux spaces scaled text evenly as it is, and Windows' own engine is
// left as it is.
bool scaledTextNeedsNoHinting();
