// Context: our stand-in for what a toast and a dialog are made with.
package android.content;

public abstract class Context {}
