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
