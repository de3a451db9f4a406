package com.torvelin.quillamore;

/** Device services that do nothing and answer nothing; tests override what they look at. */
class QuietDeviceServices implements DeviceServices {
    @Override public byte[] readPackageFile(String name) { return null; }
    @Override public int[] drawText(String text, String fontName, float fontSize, int argb, int boxWidth, int boxHeight,
                                    int alignment) { return null; }
    @Override public void playEffect(int id, String file, boolean loop) {}
    @Override public void pauseEffect(int id) {}
    @Override public void resumeEffect(int id) {}
    @Override public void stopEffect(int id) {}
    @Override public void pauseAllEffects() {}
    @Override public void resumeAllEffects() {}
    @Override public void stopAllEffects() {}
    @Override public void preloadEffect(String file) {}
    @Override public void unloadEffect(String file) {}
    @Override public void setEffectsVolume(float volume) {}
    @Override public void preloadMusic(String file) {}
    @Override public void playMusic(String file, boolean loop) {}
    @Override public void stopMusic(boolean releaseData) {}
    @Override public void pauseMusic() {}
    @Override public void resumeMusic() {}
    @Override public void rewindMusic() {}
    @Override public void setMusicVolume(float volume) {}
    @Override public boolean isMusicPlaying() { return false; }
    @Override public void showKeyboard(int session, String text, int inputMode, int returnType, int maxLength) {}
    @Override public void hideKeyboard(int session) {}
    @Override public void sendHttp(long id, String method, String url, String[] headers, byte[] body,
                                   int connectTimeoutMillis, int timeoutMillis) {}
    @Override public String storeRead(String key) { return null; }
    @Override public boolean storeWrite(String key, String typedValue) { return false; }
    @Override public boolean storeFlush() { return false; }
}
