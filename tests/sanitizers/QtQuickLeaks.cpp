// Linked into the test programs that draw Qt Quick windows, and only under
// AddressSanitizer: the leak check there skips leaks inside Qt that no code of
// ours can release. Each entry names a Qt function, never one of ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" {

// Qt is built without frame pointers, so only the slow unwinder shows the Qt
// frames the suppressions match; ten frames reach them and keep it affordable.
const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0:malloc_context_size=10";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Qt Quick's software scene graph (the backend of the offscreen platform the
// tests run on) keeps one texture per image in its render context and frees it
// only when the image's texture factory dies while that context still renders
// frames. Its invalidate() and destructor leave that cache alone, and the
// factories stay in Qt's global image cache until exit, after the last window
// is gone. Lost at exit: the texture, its pixmap, the image they share and the
// guard pointer the image node hands it.
const char* __lsan_default_suppressions()
{
    return "leak:QSGRenderContext::textureForFactory\n"
           "leak:QQuickTextureFactory::textureFactoryForImage\n"
           "leak:QQuickImage::updatePaintNode\n";
}

} // extern "C"
#endif
