// Activity: our stand-in, with a UI thread of its own and a record of what it was asked to start.
package android.app;

import android.content.Context;
import android.content.Intent;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

public class Activity extends Context {
    public static final String UI_THREAD = "ui-thread";

    private final ExecutorService uiThread = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, UI_THREAD);
        t.setDaemon(true);
        return t;
    });
    public volatile Intent started;

    public void runOnUiThread(Runnable action) {
        uiThread.execute(action);
    }

    public void startActivity(Intent intent) {
        started = intent;
    }

    /** Waits until everything posted to the UI thread so far has run. */
    public void drainUiThread() throws Exception {
        uiThread.submit(() -> {}).get(10, TimeUnit.SECONDS);
    }
}
