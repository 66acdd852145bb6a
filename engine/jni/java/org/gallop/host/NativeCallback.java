// NativeCallback: a Java interface implemented by the game — a runnable for the UI thread, a dialog's listener.
package org.gallop.host;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

public final class NativeCallback implements InvocationHandler {
    private final long handle;   // the game's callback; it forgets it after the first call

    private NativeCallback(long handle) {
        this.handle = handle;
    }

    /** An instance of the interface whose every method (but Object's) calls the game's callback. */
    public static Object create(String interfaceName, long handle) throws ClassNotFoundException {
        ClassLoader loader = NativeCallback.class.getClassLoader();
        Class<?> type = Class.forName(interfaceName, true, loader);
        return Proxy.newProxyInstance(loader, new Class<?>[] {type}, new NativeCallback(handle));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "hashCode": return System.identityHashCode(proxy);
                case "equals": return proxy == args[0];
                default: return "NativeCallback#" + handle;
            }
        }
        // The game reads the int arguments: a date listener's year, month and day.
        int count = 0;
        if (args != null) for (Object a : args) if (a instanceof Integer) ++count;
        int[] values = new int[count];
        int i = 0;
        if (args != null) for (Object a : args) if (a instanceof Integer) values[i++] = (Integer) a;
        invoke(handle, values);
        return null;   // the interfaces the game implements answer nothing
    }

    private static native void invoke(long handle, int[] values);
}
