// Toast: our stand-in; show() writes what was shown, for how long and on which thread.
package android.widget;

import android.content.Context;
import java.util.ArrayList;
import java.util.List;

public class Toast {
    public static final int LENGTH_SHORT = 0;
    public static final int LENGTH_LONG = 1;

    public static final List<String> shown = new ArrayList<>();   // "text|duration|thread"

    private final CharSequence text;
    private final int duration;

    private Toast(CharSequence text, int duration) {
        this.text = text;
        this.duration = duration;
    }

    public static Toast makeText(Context context, CharSequence text, int duration) {
        if (context == null) throw new NullPointerException("context");
        return new Toast(text, duration);
    }

    public void show() {
        synchronized (shown) {
            shown.add(text + "|" + duration + "|" + Thread.currentThread().getName());
        }
    }
}
