// A small DevTools-protocol client for Debian's chromium, over the pipe chromium opens with
// --remote-debugging-pipe (requests on descriptor 3, answers on 4, each message ending in
// a NUL byte): no network port and no browser download.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

class DevTools {
  // Starts headless chromium with WebGL 2 on its software renderer.
  static async launch({width, height}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'parking-game-chromium-'));
    const args = [
      '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--no-default-browser-check', `--user-data-dir=${profile}`,
      `--window-size=${width},${height}`, '--remote-debugging-pipe', 'about:blank',
    ];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const browser = spawn(process.env.CHROMIUM || 'chromium', args,
                          {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    let stderr = '';
    browser.stderr.on('data', (chunk) => { stderr = (stderr + chunk).slice(-4000); });
    const tools = new DevTools(browser, profile, () => stderr);
    await tools.attach();
    return tools;
  }

  constructor(browser, profile, stderr) {
    this.browser = browser;
    this.profile = profile;
    this.stderr = stderr;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.exited = new Promise((resolve) => browser.once('exit', resolve));
    let buffer = Buffer.alloc(0);
    browser.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        this.receive(JSON.parse(buffer.subarray(0, end).toString('utf8')));
        buffer = buffer.subarray(end + 1);
      }
    });
    browser.once('exit', (code) => {
      for (const {reject} of this.waiting.values())
        reject(new Error(`chromium ended (status ${code}): ${this.stderr()}`));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      if (!call) return;
      this.waiting.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message.method, message.params);
  }

  // Sends a request to the page (or, with `browserLevel`, to the browser) and waits.
  send(method, params = {}, browserLevel = false) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (!browserLevel) message.sessionId = this.session;
    this.browser.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject, method}));
  }

  on(listener) { this.listeners.push(listener); }

  async attach() {
    const {targetInfos} = await this.send('Target.getTargets', {}, true);
    const page = targetInfos.find((target) => target.type === 'page');
    if (!page) throw new Error('chromium opened no page');
    ({sessionId: this.session} =
         await this.send('Target.attachToTarget', {targetId: page.targetId, flatten: true}, true));
  }

  // The value of a JavaScript expression in the page (awaited when it is a promise).
  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send(
        'Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close', {}, true),
                          new Promise((resolve) => setTimeout(resolve, 3000))]);
    } catch (error) {
      // Chromium may end before it answers.
    }
    const ended = await Promise.race([this.exited.then(() => true),
                                      new Promise((resolve) => setTimeout(() => resolve(false), 5000))]);
    if (!ended) this.browser.kill('SIGKILL');
    fs.rmSync(this.profile, {recursive: true, force: true});
  }
}

module.exports = {DevTools};
