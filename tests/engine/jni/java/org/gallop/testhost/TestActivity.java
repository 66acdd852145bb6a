// TestActivity: the host activity of the bridge's tests — records the game's messages, answers its flags, and plays the native SDK's answers.
package org.gallop.testhost;

import android.app.Activity;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import org.gallop.host.GallopNative;
import org.gallop.host.GallopPlayer;

public class TestActivity extends Activity {
    public static final String RECEIVER = "OrvexReceive";
    public static final String RECEIVER_METHOD = "recieveMessageFromAndroid";

    private final List<String> messages = new ArrayList<>();
    private final Set<String> raisedFlags = new HashSet<>();
    private String throwingFlag = "";

    /** A fresh activity in the player class's field. */
    public static TestActivity install() {
        TestActivity activity = new TestActivity();
        GallopPlayer.currentActivity = activity;
        return activity;
    }

    // The game's messages and flags ------------------------------------------------------

    public synchronized void receiveGameMessage(int code, String msg) {
        messages.add(code + ":" + msg);
    }

    /** Every message since the last call, one "code:text" per line. */
    public synchronized String takeMessages() {
        String all = String.join("\n", messages);
        messages.clear();
        return all;
    }

    public void raiseFlag(String name) {
        raisedFlags.add(name);
    }

    public void throwFrom(String name) {
        throwingFlag = name;
    }

    private boolean flag(String name) {
        if (name.equals(throwingFlag)) throw new IllegalStateException("the SDK is not ready: " + name);
        return raisedFlags.contains(name);
    }

    public boolean getBigNativeFlag() { return flag("getBigNativeFlag"); }
    public boolean getIntersFlag() { return flag("getIntersFlag"); }
    public boolean getVideoFlag() { return flag("getVideoFlag"); }
    public boolean isSupportExit() { return flag("isSupportExit"); }
    public boolean getNativeIntersFlag() { return flag("getNativeIntersFlag"); }

    // The native SDK's answers -----------------------------------------------------------

    public static void answer(String json) {
        GallopNative.sendMessage(RECEIVER, RECEIVER_METHOD, json);
    }

    /** Each of `threads` Java threads sends `each` messages of type 8 numbered "t-i"; returns when all are sent. */
    public static void answerFromThreads(int threads, int each) throws InterruptedException {
        List<Thread> workers = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int thread = t;
            Thread w = new Thread(() -> {
                for (int i = 0; i < each; ++i)
                    answer("{\"type\":8,\"msg\":\"" + thread + "-" + i + "\"}");
            }, "sdk-worker-" + t);
            workers.add(w);
            w.start();
        }
        for (Thread w : workers) w.join();
    }
}
