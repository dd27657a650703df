// The browser test: the built page (build/web) in Debian's headless chromium with WebGL 2
// on its software renderer, played with touches through the DevTools protocol. It closes
// the start-up ad, takes the daily reward, checks the garage on a screenshot, orbits the car
// and works the paint's and the stance's controls by touch, opens level 1 through PLAY and
// the levels window, checks its sound, drives it into its bay with two thumbs (one holding
// the wheel, the other on the pedals), reloads the page and checks that the passed level
// and the daily reward taken are still saved, then checks the page at a pixel ratio of 2.
// After every finger that lands or lifts, the page's fingers and the game's must be the
// test's. Any error in the browser's console fails it. Screenshots go to SHOTS
// (build/web-test by default).
// Usage: node web/test/browser-test.js [BUILT_PAGE_FOLDER]
'use strict';
const fs = require('fs');
const path = require('path');
const {DevTools} = require('./DevTools');
const {checkSound} = require('./SoundCheck');
const {serve} = require('../serve');

const kWidth = 1280, kHeight = 720;
const folder = process.argv[2] || 'build/web';
const shots = process.env.SHOTS || 'build/web-test';

let tools;
const errors = [];
const step = (text) => console.log(`-- ${text}`);

function watchConsole() {
  tools.on((method, params) => {
    if (method === 'Runtime.consoleAPICalled') {
      const text = params.args.map((arg) => arg.value ?? arg.description).join(' ');
      if (params.type === 'error' || params.type === 'assert') errors.push(`console: ${text}`);
      else if (params.type === 'warning') console.log(`   (console warning) ${text}`);
    }
    if (method === 'Runtime.exceptionThrown')
      errors.push(`exception: ${params.exceptionDetails.exception?.description ||
                                params.exceptionDetails.text}`);
    if (method === 'Log.entryAdded' && params.entry.level === 'error')
      errors.push(`browser: ${params.entry.text} ${params.entry.url || ''}`);
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (errors.length) throw new Error(`while waiting for ${what}: ${errors[0]}`);
    if (Date.now() > end) throw new Error(`gave up waiting for ${what} after ${seconds} s`);
    await sleep(100);
  }
}

const ask = (fn, arg) => tools.evaluate(
    `Module.ccall(${JSON.stringify(fn)}, ${/_(int|shown)$/.test(fn) ? "'number'" : "'string'"}, ` +
    `['string'], [${JSON.stringify(arg ?? '')}])`);
const started = () => tools.evaluate("typeof Module === 'object' && Module.calledRun === true");
const scene = () => ask('parking_game_scene');
const saved = (key) => ask('parking_game_saved_int', key);

// Where a shown control is on the page, in CSS pixels (origin top-left), with its width
// and height; null when it is not shown. The game answers in the canvas's pixels, which
// are the page's times the device's pixel ratio.
async function place(name) {
  const text = await ask('parking_game_place', name);
  if (!text) return null;
  const scale = await tools.evaluate('Module.canvas.width / Module.canvas.clientWidth');
  const [x, y, width, height] = text.split(' ').map((number) => Number(number) / scale);
  return {x, y, width, height};
}

// The components of a shown object, each {type, ...what it tells of itself}, or null.
async function components(name) {
  const text = await ask('parking_game_components', name);
  return text ? JSON.parse(text) : null;
}
const component = async (name, type) =>
  (await components(name))?.find((each) => each.type === type) ?? null;

// Resolves once the page has drawn `count` more frames.
const frames = (count) => tools.evaluate(`new Promise((resolve) => {
  let left = ${count};
  const next = () => (--left > 0 ? requestAnimationFrame(next) : resolve(true));
  requestAnimationFrame(next); })`);

async function position(name) {
  const text = await ask('parking_game_position', name);
  return text ? text.split(' ').map(Number) : null;
}

// The fingers on the screen now, by id. The protocol's touchStart, touchMove and touchEnd
// each name only the fingers that land, move or lift; the others stay where they are.
const fingers = new Map();
async function touch(change, id, at) {
  const type = change === 'up' ? 'touchEnd' : fingers.has(id) ? 'touchMove' : 'touchStart';
  if (change === 'up') fingers.delete(id);
  else fingers.set(id, at);
  await tools.send('Input.dispatchTouchEvent', {type, touchPoints: [{x: at.x, y: at.y, id}]});
  if (type !== 'touchMove') await until(`the page and the game to hold fingers ${[...fingers.keys()]}`,
                                        fingersAgree, 10);
}

// The page's own list of the fingers down (kept by a listener the test puts in the page)
// is the test's, and so is the game's count, unless an ad takes the presses.
async function fingersAgree() {
  const page = await tools.evaluate('window.fingersDown.join(" ")');
  if (page !== [...fingers.keys()].sort((a, b) => a - b).join(' ')) return false;
  if (await ask('parking_game_ad_shown')) return true;
  return (await tools.evaluate("Module.ccall('parking_game_fingers_held', 'number', [], [])")) ===
         fingers.size;
}

// Before the page's own scripts: a listener that keeps the ids of the fingers down.
const kFingersListener = `window.fingersDown = [];
  for (const type of ['touchstart', 'touchend', 'touchcancel'])
    window.addEventListener(type, (event) => {
      window.fingersDown = [...event.touches].map((t) => t.identifier).sort((a, b) => a - b);
    }, {capture: true});`;

async function tap(at) {
  await touch('down', 1, at);
  await frames(2);
  await touch('up', 1, at);
}

// One finger from `from` to `to` in `steps` moves, a frame apart.
async function drag(from, to, steps = 8) {
  await touch('down', 1, from);
  for (let i = 1; i <= steps; ++i) {
    await touch('move', 1, {x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps});
    await frames(1);
  }
  await touch('up', 1, to);
}

async function tapControl(name) {
  const at = await until(`${name} on screen`, () => place(name));
  await tap(at);
}

async function screenshot(name) {
  const {data} = await tools.send('Page.captureScreenshot', {format: 'png'});
  fs.writeFileSync(path.join(shots, name), Buffer.from(data, 'base64'));
  return data;
}

// The colours [r, g, b] of points of a screenshot, given in CSS pixels of the page (the
// screenshot holds the device's pixels), read back by the page itself.
async function pixels(png, points) {
  return tools.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(png)}), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const scale = picture.width / ${kWidth};
    return ${JSON.stringify(points)}.map(({x, y}) => Array.from(
        context.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data.slice(0, 3)));
  })()`);
}

const kGrid = [];
for (let x = 80; x < kWidth; x += 160)
  for (let y = 60; y < kHeight; y += 120) kGrid.push({x, y});
const unlike = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) > 30;

// How many of a grid of 48 points over the picture differ in colour from its corner.
async function varied(png) {
  const [corner, ...grid] = await pixels(png, [{x: 2, y: 2}, ...kGrid]);
  return grid.filter((colour) => unlike(colour, corner)).length;
}

// The middle of the view, where the garage shows the car, in 78 points 40 pixels apart.
const kMiddleGrid = [];
for (let x = 400; x <= 880; x += 40)
  for (let y = 260; y <= 460; y += 40) kMiddleGrid.push({x, y});

// How many of the middle's points differ in colour between two screenshots.
async function changedInMiddle(before, after) {
  const [a, b] = [await pixels(before, kMiddleGrid), await pixels(after, kMiddleGrid)];
  return a.filter((colour, i) => unlike(colour, b[i])).length;
}

// The PLAY button's face, left of its caption, is green on a screenshot.
async function checkPlayGreen(png) {
  const play = await place('PlayButton');
  const [[r, g, b]] = await pixels(png, [{x: play.x - 90, y: play.y}]);
  if (!(g > r + 40 && g > b + 40))
    throw new Error(`the PLAY button is not green on the screenshot: rgb ${r} ${g} ${b}`);
}

async function load(url) {
  await tools.send('Page.navigate', {url});
  await until('the game to start', started, 60);
}

// Taps an advertisement's close button (top right) while one covers the screen.
async function closeAds() {
  while (await ask('parking_game_ad_shown')) {
    await tap({x: kWidth - 24 - 80, y: 24 + 32});
    await until('the ad closed', async () => !(await ask('parking_game_ad_shown')), 10);
  }
}

async function closeStartUpAd() {
  step('close the start-up ad');
  await until('the start-up ad', () => ask('parking_game_ad_shown'), 60);
  await until('the garage', async () => {
    await closeAds();
    return (await scene()) === 'Garage' && (await place('PlayButton'));
  }, 60);
}

const carZ = async () => (await position('PlayerCar'))[2];

// The car's place along the lane and its speed along it (m/s), from two looks 100 ms apart.
async function motion() {
  const z0 = await carZ(), t0 = Date.now();
  await sleep(100);
  const z = await carZ();
  return {z, speed: (z - z0) * 1000 / (Date.now() - t0)};
}

// The second thumb: on one pedal at a time, each press another finger, as a browser
// numbers them (the ids stay below the protocol's 16).
const thumb = {pedal: null, finger: 2, presses: 0};
async function hold(pedal) {
  if (thumb.pedal === pedal) return;
  if (thumb.pedal) await touch('up', thumb.finger, thumb.pedal);
  thumb.pedal = pedal;
  if (!pedal) return;
  thumb.finger = 2 + (thumb.presses++ % 8);
  await touch('down', thumb.finger, pedal);
}

// Level 1's bay runs from z 5.5 to 12.5 straight ahead of the car, its middle at 9. The
// car is driven by where it is and how fast it goes, never by time, so a loaded machine's
// slow frames only slow the drive: towards the middle, no faster than it could coast to a
// stop there, with the gas when slower (the brake backs a stopped car up) and the other
// pedal when much faster, until it stands near the middle for the bay's two seconds.
async function parkInBay(gas, brake, seconds = 120) {
  const kMiddle = 9, kNear = 0.6, kEase = 1.0;  // m, m, m/s² of the speed's profile
  const end = Date.now() + seconds * 1000;
  let looks = 0;
  while (!(await place('FinishPanel'))) {
    if (Date.now() > end)
      throw new Error(`the car could not be parked: it stands at z ${(await carZ()).toFixed(2)}`);
    const {z, speed} = await motion();
    const ahead = kMiddle - z, direction = Math.sign(ahead) || 1;
    const along = speed * direction;  // towards the middle
    const wanted = Math.min(3, Math.sqrt(2 * kEase * Math.abs(ahead)));
    if (++looks % 10 === 0) console.log(`   the car at z ${z.toFixed(2)}, ${speed.toFixed(2)} m/s`);
    const toward = direction > 0 ? gas : brake, away = direction > 0 ? brake : gas;
    if (Math.abs(ahead) < kNear && Math.abs(speed) < 0.3) await hold(null);
    else if (along < wanted - 0.3) await hold(toward);
    // Only while fast: the brake turns into reverse below 2 km/h.
    else if (along > wanted + 1 && along > 1.5) await hold(away);
    else await hold(null);
  }
  await hold(null);
  console.log(`   parked at z ${(await carZ()).toFixed(2)}`);
}

// The scene's opening fade has played out.
async function faded() {
  const fade = await component('SceneTransition', 'AnimationController');
  return fade && fade.clip === 'SceneOpening' && !fade.playing;
}

// The garage camera stands still: at its station after a travel, or where a drag left it.
async function cameraStill() {
  const before = await position('GarageCamera');
  await sleep(300);
  const after = await position('GarageCamera');
  return before.every((value, i) => Math.abs(value - after[i]) < 1e-3);
}

// A one-finger drag over the middle of the view (the car, under no UI), a quarter of the
// view's width to the left, turns the orbit by a quarter of the 180 degrees a drag across
// the whole view turns it, and the picture with it.
async function orbitByTouch(before) {
  const {xAngle} = await component('GarageCamera', 'CameraDrag');
  const middle = {x: kWidth / 2, y: kHeight / 2};
  await drag(middle, {x: middle.x - kWidth / 4, y: middle.y});
  await until('the camera to stand', cameraStill);
  const turned = Math.abs((await component('GarageCamera', 'CameraDrag')).xAngle - xAngle);
  const turn = Math.min(turned, 360 - turned);
  if (Math.abs(turn - 45) > 5) throw new Error(`the drag turned the orbit by ${turn.toFixed(1)} degrees, not 45`);
  const moved = await changedInMiddle(before, await screenshot('garage-orbited.png'));
  console.log(`   the orbit turned ${turn.toFixed(1)} degrees and changed ${moved} of 78 points`);
  if (moved < 12) throw new Error(`the orbit changed only ${moved} of 78 points around the car`);
}

// A slider dragged by a finger from its middle to `to` (0 at its left end, 1 at its right)
// takes the value there.
async function slideByTouch(name, to) {
  const slider = await until(`${name} on screen`, () => place(name));
  const left = slider.x - slider.width / 2;
  await drag({x: slider.x, y: slider.y}, {x: left + slider.width * to, y: slider.y}, 4);
  await until(`${name} at ${to} of its range`, async () => {
    const {min, max, value} = await component(name, 'Slider');
    return Math.abs((value - min) / (max - min) - to) < 0.03;
  }, 10);
}

// The customisation window by touch: the paint's hue slider and its colour box, and the
// stance's height slider; then back to the main screen, nothing bought.
async function tuneByTouch() {
  await tapControl('CustomisationButton');
  await tapControl('PaintTab');
  await slideByTouch('PaintHueSlider', 0.8);
  const box = await until('PaintBox on screen', () => place('PaintBox'));
  const spot = {x: box.x + box.width * 0.3, y: box.y - box.height * 0.3};
  await drag({x: box.x, y: box.y}, spot, 4);
  await until('the colour box handle under the finger', async () => {
    const handle = await place('PaintBoxHandle');
    return Math.hypot(handle.x - spot.x, handle.y - spot.y) < 3;
  }, 10);
  await tapControl('PaintBackButton');
  await tapControl('StanceTab');
  await slideByTouch('HeightSlider', 0.25);
  await tapControl('StanceBackButton');
  await tapControl('CustomisationBackButton');
  await until('the main screen', () => place('PlayButton'), 10);
}

// The canvas holds the page's size times the pixel ratio, the game's controls stay where
// they were on the page and the picture with them, and a touch still lands on its control.
async function atPixelRatio2() {
  const play = await place('PlayButton');
  await tools.send('Emulation.setDeviceMetricsOverride',
                   {width: kWidth, height: kHeight, deviceScaleFactor: 2, mobile: true});
  await until('the canvas at twice the page\'s size', async () => {
    const [width, height] = await tools.evaluate('[Module.canvas.width, Module.canvas.height]');
    return width === 2 * kWidth && height === 2 * kHeight;
  }, 10);
  await frames(2);  // the game laid out at the new size
  const at2 = await place('PlayButton');
  if (Math.hypot(at2.x - play.x, at2.y - play.y) > 1)
    throw new Error(`PLAY moved on the page from ${play.x} ${play.y} to ${at2.x} ${at2.y}`);
  await checkPlayGreen(await screenshot('garage-ratio2.png'));
  await tapControl('PlayButton');
  await until('the levels button after PLAY', () => place('LevelsButton'), 10);
}

async function frameRate(seconds) {
  return tools.evaluate(`new Promise((resolve) => {
    let frames = 0; const start = performance.now();
    const count = () => { ++frames;
      if (performance.now() - start < ${seconds * 1000}) requestAnimationFrame(count);
      else resolve(frames * 1000 / (performance.now() - start)); };
    requestAnimationFrame(count); })`);
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const server = await serve(folder, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  tools = await DevTools.launch({width: kWidth, height: kHeight});
  try {
    watchConsole();
    await tools.send('Runtime.enable');
    await tools.send('Log.enable');
    await tools.send('Page.enable');
    await tools.send('Emulation.setDeviceMetricsOverride',
                     {width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: true});
    await tools.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await tools.send('Page.addScriptToEvaluateOnNewDocument', {source: kFingersListener});
    step(`load ${url}`);
    await load(url);
    await closeStartUpAd();

    step('take the daily reward');
    await tapControl('TakeReward');
    await until('the reward paid', async () => (await saved('Dollars')) === 100, 10);
    if (await place('DailyRewardCloseButton')) await tapControl('DailyRewardCloseButton');
    await until('the daily reward closed', async () => !(await place('DailyReward')), 10);

    step('the garage shows');
    await until('the camera at its station', cameraStill);
    const garage = await screenshot('garage.png');
    await checkPlayGreen(garage);
    const differing = await varied(garage);
    if (differing < 20) throw new Error(`the garage screenshot is nearly blank (${differing} of 48 points)`);
    const garageRate = await frameRate(3);

    step('orbit the car with one finger');
    await orbitByTouch(garage);

    step('the paint and the stance by touch: sliders and the colour box');
    await tuneByTouch();

    step('PLAY, the levels, level 1');
    await tapControl('PlayButton');
    await tapControl('LevelsButton');
    await tapControl('LevelTile1');
    await until('the city', async () => {
      await closeAds();
      return (await scene()) === 'City' && (await place('GasPedal'));
    }, 60);

    await until('the level faded in', faded);

    step('the sound: the engine heard, M mutes it and brings it back');
    console.log(`   ${JSON.stringify(await checkSound(tools))}`);

    step('drive level 1 with two thumbs: the wheel held straight, the pedals');
    const wheel = await place('SteeringWheel'), gas = await place('GasPedal'),
          brake = await place('BrakePedal');
    await touch('down', 1, wheel);
    await screenshot('level1.png');
    await parkInBay(gas, brake);
    await touch('up', 1, wheel);
    const levelRate = await frameRate(3);
    await screenshot('level1-passed.png');
    await until('the pass saved', async () => (await saved('Completed0')) === 1, 10);

    step('reload: the passed level is kept');
    await until('the saves copied', () => tools.evaluate(
        'new Promise((resolve) => FS.syncfs(false, (error) => resolve(!error)))'), 10);
    await load(url);
    await until('the store read', async () => (await scene()) !== '', 30);
    const kept = await saved('Completed0'), levels = await saved('PassedLevels'),
          dollars = await saved('Dollars');
    if (kept !== 1 || levels !== 1 || dollars < 100)
      throw new Error(`after the reload Completed0 is ${kept}, PassedLevels ${levels} (not 1) ` +
                      `and Dollars ${dollars} (the reward and the payout were 100 and more)`);
    await closeStartUpAd();
    await until('the camera at its station', cameraStill);
    if (await place('DailyReward')) throw new Error('the daily reward, taken before the reload, shows again');
    await screenshot('garage-after-reload.png');

    step('at a device pixel ratio of 2: the canvas, the picture and a touch');
    await atPixelRatio2();

    if (errors.length) throw new Error(errors.join('\n'));
    console.log(`frame rate: garage ${garageRate.toFixed(1)} fps, level 1 ${levelRate.toFixed(1)} fps`);
    console.log(`browser test passed (screenshots in ${shots})`);
  } catch (error) {
    await screenshot('failure.png').catch(() => {});
    throw error;
  } finally {
    await tools.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`browser test failed: ${error.message}`);
  for (const more of errors) console.error(`  ${more}`);
  process.exit(1);
});
