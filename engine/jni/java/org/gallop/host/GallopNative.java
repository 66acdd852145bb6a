// GallopNative: how the host and its channel SDK talk to the game from any Java thread.
package org.gallop.host;

public final class GallopNative {
    private GallopNative() {}

    /**
     * Queues a message for the game's scene object {@code objectName}; the game delivers it to
     * that object's {@code methodName} handler on its own thread between two frames.
     */
    public static native void sendMessage(String objectName, String methodName, String message);
}
