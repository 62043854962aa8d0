#pragma once

// Hands the lower layers what they take from the layers above them: the module
// libraries' entry points for the module loader, the styles' money settings
// and card table, the translator's language and the assert pop-up. Runs when a
// central handler is built; safe to run again.
void WireClientLayers();
